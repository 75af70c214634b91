#pragma once
// A flip-book's clock over a buffer of frames: progress in seconds through one pass, forwards or backwards,
// played once, looped or ping-ponged a number of passes, with a completion event. Late in each frame while
// it plays it advances and shows the frame for its progress.
//
// Kept as authored: a finished loop wraps to its first frame.

#include "engine/base/event.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"

#include <array>
#include <utility>

namespace zubo {

template <class Buffer> class FlipBook : public Buffer {
public:
    enum class WrapMode { ONCE = 0, LOOP = 1, PING_PONG = 2 };
    friend std::array<std::pair<const char*, WrapMode>, 3> enumNames(WrapMode) {
        return {{{"ONCE", WrapMode::ONCE}, {"LOOP", WrapMode::LOOP}, {"PING_PONG", WrapMode::PING_PONG}}};
    }
    /// Carries the animator that completed.
    using OnCompleteEvent = engine::Event<engine::Component*>;

    WrapMode wrapMode = WrapMode::ONCE;
    bool playOnAwake = true;
    float duration = 1; ///< seconds for one pass
    float timeScale = 1;
    bool direction = true; ///< forwards
    int loops = -1;        ///< passes allowed in LOOP and PING_PONG; negative is endless
    int currentLoop = 0;
    bool rewind = false;
    float progress = 0; ///< seconds into the pass
    OnCompleteEvent m_onComplete;
    bool _isPlaying = false;

    OnCompleteEvent& onComplete() { return m_onComplete; }
    bool isPlaying() const { return _isPlaying; }
    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    void Stop();
    void Restart();
    /// progress / duration within 0..1; 0 for a duration of 0.
    float normalizedProgress() const;
    void UpdateMesh();
    void AnimationEnded();

    void start() override;
    void lateFrame() override;

    /// Fields and operations for the types built on it.
    template <class T> static void describe(engine::TypeBuilder<T>& type);

protected:
    virtual size_t frameCount() const = 0;
    /// Shows frame `index` when it is not the one shown.
    virtual void showFrame(size_t index) = 0;

private:
    void finish();
};

template <class Buffer> template <class T> void FlipBook<Buffer>::describe(engine::TypeBuilder<T>& type) {
    using B = FlipBook<Buffer>;
    type.field("wrapMode", static_cast<WrapMode T::*>(&B::wrapMode));
    type.field("playOnAwake", static_cast<bool T::*>(&B::playOnAwake));
    type.field("duration", static_cast<float T::*>(&B::duration));
    type.field("timeScale", static_cast<float T::*>(&B::timeScale));
    type.field("direction", static_cast<bool T::*>(&B::direction));
    type.field("loops", static_cast<int T::*>(&B::loops));
    type.field("currentLoop", static_cast<int T::*>(&B::currentLoop));
    type.field("rewind", static_cast<bool T::*>(&B::rewind));
    type.field("progress", static_cast<float T::*>(&B::progress));
    type.field("m_onComplete", static_cast<OnCompleteEvent T::*>(&B::m_onComplete));
    type.operation("Play", static_cast<void (T::*)()>(&B::Play));
    type.operation("Pause", static_cast<void (T::*)()>(&B::Pause));
    type.operation("Stop", static_cast<void (T::*)()>(&B::Stop));
    type.operation("Restart", static_cast<void (T::*)()>(&B::Restart));
}

} // namespace zubo
