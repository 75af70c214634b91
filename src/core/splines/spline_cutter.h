#pragma once
// Marks two objects between which a path is to be cut in an authoring view; the game reads nothing of it.

#include "engine/scene/component.h"

namespace zubo {

class SplineCutter : public engine::Component {
public:
    engine::Ref<engine::Object> from;
    engine::Ref<engine::Object> to;
};

} // namespace zubo
