#pragma once
// Marks the hero's object for whatever wants to know that it collects; its trigger handlers do nothing.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class ZBOCollector : public engine::Component {
public:
    void TriggerEnter(engine::Collider*) {}
    void TriggerExit(engine::Collider*) {}
};

} // namespace zubo
