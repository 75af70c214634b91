/*
 * Plays clips on one object, blending at most two at a time: the current run and the one it fades
 * from. Requests by name replace the current run or join a queue, and each update advances the
 * runs, raises their events, starts the next queued clip when the current one has finished, then
 * samples and applies one pose. Bindings are made when a clip is first sampled and reused
 * afterwards. Updates come from the animation module, which the player joins on enable and leaves
 * on disable.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_binding.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"

#include <deque>
#include <map>

namespace engine {

// These strings are the names by which content and clip events reach the members, so renaming one
// breaks whatever uses it.
ENGINE_TYPE(ClipPlayer, engine::Component) {
    type.field("clips", &ClipPlayer::clips);
    type.field("playOnWake", &ClipPlayer::playOnWake);
    type.field("speed", &ClipPlayer::speed);
    type.operation("play", &ClipPlayer::play);
    type.operation("crossFade", &ClipPlayer::crossFade);
    type.operation("playQueued", &ClipPlayer::playQueued);
    type.operation("crossFadeQueued", &ClipPlayer::crossFadeQueued);
    type.operation("setClipSpeed", &ClipPlayer::setClipSpeed);
    type.operation("stop", &ClipPlayer::stop);
}

struct ClipPlayer::Impl {
    struct Run {
        Ref<AnimationClip> clip;
        float time = 0;
        // True until the first advance, which then also calls events lying exactly at the start
        // time.
        bool fresh = true;
    };
    Run current, previous;
    // Stays true after a clip that does not loop has ended, so its last pose goes on being applied
    // and a later fade can start from it. isPlaying() is the one that turns false at the end.
    bool playing = false;
    bool fading = false;
    float fadeSeconds = 0, fadeElapsed = 0;
    struct Queued {
        Ref<AnimationClip> clip;
        float fadeSeconds = 0;
    };
    std::deque<Queued> queue;
    std::map<const AnimationClip*, float> clipSpeeds;
    std::map<const AnimationClip*, std::unique_ptr<ClipBinding>> bindings;
    Pose pose;

    // A looping clip never finishes, so clips queued behind it wait until play, crossFade or stop
    // clears the queue. A missing clip counts as finished.
    bool finished() const {
        const AnimationClip* clip = current.clip.get();
        return !clip || (!clip->loop && current.time >= clip->length);
    }

    void start(AnimationClip& clip, float fadeFor) {
        if (fadeFor > 0 && playing) {
            // The outgoing run keeps its time and goes on advancing during the fade. If a fade was
            // already under way, the clip it was fading from is dropped.
            previous = current;
            fading = true;
            fadeSeconds = fadeFor;
            fadeElapsed = 0;
        } else {
            fading = false;
        }
        current = Run{Ref<AnimationClip>(clip), 0, true};
        playing = true;
    }

    float clipSpeed(const AnimationClip* clip) const {
        auto it = clipSpeeds.find(clip);
        return it != clipSpeeds.end() ? it->second : 1.0f;
    }

    void advance(Run& run, float seconds, Object& target) {
        AnimationClip* clip = run.clip.get();
        if (!clip) return;
        seconds *= clipSpeed(clip);
        float from = run.time;
        // Time stops at 0 when the speed is negative, and a span running backwards calls no
        // events. It is not capped at the clip's length; clipTime clamps or wraps it when
        // sampling.
        run.time = std::max(0.0f, run.time + seconds);
        bool includeFrom = run.fresh;
        // The run is fully updated before its events are called, because an event may call play on
        // this player and replace the run; a write after that would spoil the new one.
        run.fresh = false;
        fireClipEvents(*clip, target, from, run.time, includeFrom);
    }

    void sample(const Run& run, float weight, Object& root) {
        const AnimationClip* clip = run.clip.get();
        if (!clip) return;
        auto& b = bindings[clip];
        // Targets are looked up only now, so a child added after the first sample is not picked up
        // by this binding.
        if (!b) b = std::make_unique<ClipBinding>(*clip, root);
        b->sample(clipTime(*clip, run.time), weight, pose);
    }
};

ClipPlayer::ClipPlayer() : impl_(std::make_unique<Impl>()) {}
ClipPlayer::~ClipPlayer() = default;

namespace {

// Empty entries are skipped, and of several clips with the same name the first is taken.
AnimationClip* clipNamed(const std::vector<Ref<AnimationClip>>& clips, const std::string& name) {
    for (auto& c : clips)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

} // namespace

void ClipPlayer::play(const std::string& name) {
    AnimationClip* clip = clipNamed(clips, name);
    // An unknown name leaves the current clip and the queue as they were.
    if (!clip) return log::warning("{}: no clip \"{}\" to play", describe(), name);
    impl_->queue.clear();
    impl_->start(*clip, 0);
}

void ClipPlayer::crossFade(const std::string& name, float seconds) {
    AnimationClip* clip = clipNamed(clips, name);
    if (!clip) return log::warning("{}: no clip \"{}\" to fade to", describe(), name);
    impl_->queue.clear();
    impl_->start(*clip, seconds);
}

void ClipPlayer::playQueued(const std::string& name) {
    crossFadeQueued(name, 0);
}

void ClipPlayer::crossFadeQueued(const std::string& name, float seconds) {
    AnimationClip* clip = clipNamed(clips, name);
    if (!clip) return log::warning("{}: no clip \"{}\" to queue", describe(), name);
    // With nothing to fade from, or a clip that has already ended, the new one starts at once and
    // `seconds` is not used.
    if (!isPlaying())
        impl_->start(*clip, 0);
    else
        impl_->queue.push_back({Ref<AnimationClip>(clip), seconds});
}

void ClipPlayer::setClipSpeed(const std::string& name, float clipSpeed) {
    AnimationClip* clip = clipNamed(clips, name);
    if (!clip) return log::warning("{}: no clip \"{}\" to set the speed of", describe(), name);
    impl_->clipSpeeds[clip] = clipSpeed;
}

const AnimationClip* ClipPlayer::currentClip() const {
    return impl_->playing ? impl_->current.clip.get() : nullptr;
}

// Later updates return early and write nothing, which is what leaves the pose in place.
void ClipPlayer::stop() {
    impl_->playing = false;
    impl_->fading = false;
    impl_->queue.clear();
}

bool ClipPlayer::isPlaying() const {
    return impl_->playing && !impl_->finished();
}

void ClipPlayer::enable() {
    if (Animation* animation = world().findModule<Animation>()) animation->add(*this);
    // Disabling does not clear the run, so a player enabled again in mid-clip carries on from
    // where it was instead of starting the first clip.
    if (playOnWake && !impl_->playing && !clips.empty() && clips.front()) impl_->start(*clips.front(), 0);
}

void ClipPlayer::disable() {
    if (Animation* animation = world().findModule<Animation>()) animation->remove(*this);
}

void ClipPlayer::update(float deltaTime) {
    Impl& p = *impl_;
    if (!p.playing) return;
    // The fade runs on this scaled time too, but not on a clip's own speed: at `speed` 2, a fade
    // of 1 takes half a second of `deltaTime`.
    float seconds = deltaTime * speed;
    if (p.fading) {
        p.advance(p.previous, seconds, object());
        p.fadeElapsed += seconds;
        if (p.fadeElapsed >= p.fadeSeconds) p.fading = false;
    }
    p.advance(p.current, seconds, object());
    // Done before sampling, so the next clip already takes part in this frame's pose, at time 0.
    // When it fades in, its weight is still 0 and the old clip supplies the pose.
    if (p.finished() && !p.queue.empty()) {
        Impl::Queued next = p.queue.front();
        p.queue.pop_front();
        if (next.clip) p.start(*next.clip, next.fadeSeconds);
    }
    p.pose.clear();
    // A quarter of the way through a fade the new clip weighs 0.25 and the old one 0.75.
    float weight = p.fading && p.fadeSeconds > 0 ? mathf::clamp01(p.fadeElapsed / p.fadeSeconds) : 1;
    if (p.fading) p.sample(p.previous, 1 - weight, object());
    p.sample(p.current, weight, object());
    p.pose.apply();
}

} // namespace engine
