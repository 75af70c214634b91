#pragma once
// Starts, cross-fades, seeks and freezes an animator's states from scene events. A clip names the state to
// play (the state of the same name). Delayed starts are taken up on the component's next frame, the last
// request of a frame winning, and then wait their delay of game time.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace zubo {

class PlayAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> target;
    engine::Ref<engine::AnimationClip> animationClip;
    std::vector<engine::Ref<engine::AnimationClip>> animationClips;
    float speed = 1;
    bool resetOnAwake = false;
    bool playOnAwake = true;
    bool playOnEnable = false;
    float awakeOffset = 0; ///< seconds into the clip
    bool awakeRandomOffset = false;
    bool playRandom = false;
    float playDelay = 0;             ///< seconds
    float crossfadeDuration = 0.25f; ///< fraction of the state's length
    float crossfadeDelay = 0.25f;    ///< seconds

    /// A start waiting for the component's next frame.
    struct PendingStart {
        bool crossfade = false;
        engine::Ref<engine::AnimationClip> clip;
        float offset = 0; ///< normalised
        int64_t requestedInFrame = 0;
    };
    std::optional<PendingStart> m_StartRoutine;

    void Play(engine::AnimationClip* clip) { Play(clip, 0); }
    void Play(engine::AnimationClip* clip, float normalizedOffset);
    void PlayRandom() { Play(PickRandomClip()); }
    void PlayDelayed(engine::AnimationClip* clip) { PlayDelayed(clip, 0); }
    void PlayDelayed(engine::AnimationClip* clip, float normalizedOffset);
    void PlayDelayedRandom() { PlayDelayed(PickRandomClip()); }
    void Crossfade(engine::AnimationClip* clip) { Crossfade(clip, 0); }
    void Crossfade(engine::AnimationClip* clip, float normalizedOffset);
    void CrossfadeRandom() { Crossfade(PickRandomClip()); }
    void CrossfadeDelayed(engine::AnimationClip* clip);
    void CrossfadeDelayedRandom() { CrossfadeDelayed(PickRandomClip()); }
    void Seek(float normalizedTime);
    void SeekAndStop(float normalizedTime);
    /// The end entries come up half as often as each inner one.
    engine::AnimationClip* PickRandomClip();
    void PlayInit();

    void wake() override;
    void enable() override;
    void frame() override;

private:
    engine::AnimationClip& clipOrDefault(engine::AnimationClip* clip) const;
    void request(bool crossfade, engine::AnimationClip* clip, float offset);
    engine::Routine startLater(bool crossfade, engine::Ref<engine::AnimationClip> clip, float offset);
};

} // namespace zubo
