#pragma once
// Two markers that level and menu scenes carry: one says in the log that a level is being set up, the other
// does nothing and only names the menu's start object.

#include "engine/scene/component.h"

namespace zubo {

class LevelInitializer : public engine::Component {
public:
    void wake() override;
};

class MenuStarter : public engine::Component {};

} // namespace zubo
