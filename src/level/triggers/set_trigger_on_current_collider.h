#pragma once
// Sets an animator trigger on the object of the collider a trigger event hands it.

#include "engine/scene/component.h"

#include <string>

namespace engine {
class Collider;
}

namespace zubo {

class SetTriggerOnCurrentCollider : public engine::Component {
public:
    std::string m_TriggerName;

    void setTrigger(engine::Collider* collider);
};

} // namespace zubo
