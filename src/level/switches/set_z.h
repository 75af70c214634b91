#pragma once
// Moves its object in depth (drawing order) and back to the world depth it had when it woke.

#include "engine/scene/component.h"

namespace zubo {

class SetZ : public engine::Component {
public:
    float m_DefaultZ = 0; ///< world z when it woke

    void setWorldSpaceZ(float z);
    void setLocalSpaceZ(float z);
    void revertDefaultZ() { setWorldSpaceZ(m_DefaultZ); }

    void wake() override;
};

} // namespace zubo
