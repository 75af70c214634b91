#pragma once
// Switches the level's ambience to its own (silent, paused) source and back to the default, through the
// level's ambient controller, with its own fade or the controller's.

#include "engine/audio/audio.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace zubo {

class AudioAmbientController;

class AudioAmbientTrigger : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    bool m_UseSettingForActivate = false;
    bool m_UseSettingForDeactivate = false;
    float m_CrossFadeDuration = 2; ///< seconds
    engine::Curve m_FadeoutCurve;

    void ActivateCustomAmbient();
    void DeactivateToDefaultAmbient();

    void wake() override;

private:
    /// A level without a controller has no ambience to switch: the call is reported and does nothing.
    AudioAmbientController& controller() const;
};

} // namespace zubo
