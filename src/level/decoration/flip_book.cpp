/*
 * Drives the clock of a flip-book and picks the frame to show. While playing, `lateFrame` advances
 * `progress`, lets `AnimationEnded` decide what happens at either end of a pass, brings `progress`
 * back into range and calls `UpdateMesh`. That order matters: the end is detected from the
 * overshoot, which the wrap or clamp then removes. The derived class supplies the frame count and
 * the actual display.
 */
#include "level/decoration/flip_book.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "level/decoration/mesh_buffer.h"

#include <cmath>

namespace zubo {

// Resets the clock without redrawing, so the frame on show stays until the book plays again.
template <class Buffer> void FlipBook<Buffer>::Stop() {
    currentLoop = 0;
    progress = 0;
    _isPlaying = false;
}

template <class Buffer> void FlipBook<Buffer>::Restart() {
    currentLoop = 0;
    progress = 0;
    _isPlaying = true;
}

template <class Buffer> float FlipBook<Buffer>::normalizedProgress() const {
    return duration != 0 ? engine::mathf::clamp01(progress / duration) : 0.0f;
}

template <class Buffer> void FlipBook<Buffer>::start() {
    if (playOnAwake) Play();
}

template <class Buffer> void FlipBook<Buffer>::lateFrame() {
    if (!_isPlaying) return;
    const float dt = this->time().deltaTime;
    if (progress >= 0 && direction) {
        progress += dt * timeScale;
        if (progress >= duration) AnimationEnded();
    } else if (progress <= duration && !direction) {
        progress -= dt * timeScale;
        if (progress <= 0) AnimationEnded();
    }
    // Looping carries surplus time into the next pass: with a duration of 1, a progress of 1.05
    // becomes 0.05. The other modes clamp and drop it.
    if (wrapMode == WrapMode::LOOP)
        // A pass of no length stays at its start.
        progress = engine::mathf::repeat(progress, duration);
    else
        progress = engine::mathf::clamp(progress, 0.0f, duration);
    UpdateMesh();
}

template <class Buffer> void FlipBook<Buffer>::UpdateMesh() {
    const size_t count = frameCount();
    if (count == 0) return;
    // Gives each frame an equal share of the pass: with 4 frames, progress 0.6 gives 1.9 and so
    // frame 2. Full progress gives 3.5, rounds to 4 and needs the clamp to stay on frame 3.
    const int index = engine::mathf::roundToInt(normalizedProgress() * float(count) - 0.5f);
    showFrame(size_t(engine::mathf::clamp(index, 0, int(count) - 1)));
}

template <class Buffer> void FlipBook<Buffer>::AnimationEnded() {
    // `currentLoop` counts the ends already passed: with `loops` at 2 the first two ends carry on
    // and the third finishes. In ping-pong each direction counts as one pass.
    const bool passesLeft = loops < 0 || currentLoop < loops;
    switch (wrapMode) {
    case WrapMode::PING_PONG:
        if (!passesLeft) return finish();
        ++currentLoop;
        direction = !direction;
        return;
    case WrapMode::LOOP:
        if (!passesLeft) return finish();
        ++currentLoop;
        return;
    case WrapMode::ONCE:
        if (rewind) {
            currentLoop = 0;
            progress = 0;
        }
        // Cleared before the event is raised, so a listener may call `Play` or `Restart` and have
        // it last.
        _isPlaying = false;
        m_onComplete.raise(this);
        return;
    }
}

template <class Buffer> void FlipBook<Buffer>::finish() {
    if (rewind) {
        currentLoop = 0;
        progress = 0;
    } else {
        // Leaves the count used up: a later `Play` without `Restart` finishes again at the next
        // end.
        currentLoop = loops;
    }
    _isPlaying = false;
    m_onComplete.raise(this);
}

// The member bodies live in this source file, so a further buffer type needs its own instantiation
// here.
template class FlipBook<MeshBuffer>;
template class FlipBook<VectorGraphicsBuffer>;

} // namespace zubo
