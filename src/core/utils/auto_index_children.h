#pragma once
// Numbers its object and every descendant when it starts ("Rock" becomes "Rock 0", its first child
// "Stone 1" ...), depth first, each object before its children.

#include "engine/scene/component.h"

namespace zubo {

class AutoIndexChildren : public engine::Component {
public:
    int index = 0;

    void start() override;

private:
    void number(engine::Object& object);
};

} // namespace zubo
