#pragma once
// A spot Zubo lifts his leg at: bound to a trigger's enter event, it asks the hero (and nobody else who
// walks in) to mark it at his next safe, still moment.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class PissTrigger : public engine::Component {
public:
    void Piss(engine::Collider* collider);
};

} // namespace zubo
