#pragma once
// The level's one ambient-sound controller. It fades the default ambient (the source on its own object) in
// when the level starts and cross-fades between it and the custom ambients that triggers switch on. Before
// the fade-in has ended a switch only hands the running fade-in another source.

#include "engine/audio/audio.h"
#include "engine/base/curve.h"
#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace zubo {

class AudioAmbientController : public engine::Component {
public:
    static engine::Global<engine::Ref<AudioAmbientController>> _instance;
    static AudioAmbientController* instance() { return _instance->get(); }

    /// Volume of the incoming source over fade progress 0..1; the outgoing one gets 1 minus it.
    engine::Curve fadeoutCurve;
    float crossFadeDuration = 2; ///< seconds, also of the fade-in
    bool defaultAudio = true;
    engine::Ref<engine::AudioSource> actualAudioSource;
    engine::Ref<engine::AudioSource> oldAudioSource;
    engine::Ref<engine::AudioSource> defaultAudioSource;
    float normalVolume = 0; ///< progress of the running fade, 0..1
    bool fadeInCompleted = false;
    bool m_Awaked = false;

    void ActivateCustomAmbient(engine::AudioSource* source);
    void ActivateCustomAmbient(engine::AudioSource* source, engine::Curve curve, float duration);
    void DeactivateToDefaultAmbient();
    void DeactivateToDefaultAmbient(engine::Curve curve, float duration);

    void wake() override;
    void frame() override;
    void destroy() override;

private:
    /// Adds one frame's share of the fade; true once it is complete. A fade of no length completes at once.
    bool advance(float duration);
    engine::Routine fadeIn(engine::Curve curve, float duration);
    engine::Routine crossFade(engine::Curve curve, float duration);
};

} // namespace zubo
