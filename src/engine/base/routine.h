#pragma once
// Routines: sequences that span time, written as C++20 coroutines. They are named member functions taking
// their arguments by value (never capturing lambdas), started with Component::run:
//
//     engine::Routine Door::shutLater() {
//         co_await engine::seconds(openSeconds);
//         onShut.raise();
//     }
//
// A routine runs at once up to its first wait, inside the call that starts it. It ends when its object is
// deactivated or destroyed (not when its component is disabled), and none starts on an inactive object.
// Awaiting another Routine runs it as a child; the parent resumes in the frame in which the child ends.
// An exception in a routine is logged with its object's path and ends that routine only.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

/// What a routine waits for.
enum class WaitKind {
    None,
    NextFrame,  ///< the next frame's per-frame phase
    EndOfFrame, ///< after drawing; one queued during that phase resumes at the next frame's end
    NextStep,   ///< after the next physics step (none runs at time scale 0)
    Seconds,    ///< game seconds (scaled); a wait of 0 still yields one frame
    RealSeconds,
    Until, ///< a condition tested once per frame
    Child,
};

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

    /// For the scheduler: hands over the coroutine frame.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// A wait; made by the functions below and awaited with co_await.
struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

inline Wait nextFrame() {
    return {WaitKind::NextFrame};
}
inline Wait endOfFrame() {
    return {WaitKind::EndOfFrame};
}
inline Wait nextStep() {
    return {WaitKind::NextStep};
}
inline Wait seconds(double s) {
    return {WaitKind::Seconds, s};
}
inline Wait realSeconds(double s) {
    return {WaitKind::RealSeconds, s};
}
inline Wait until(std::function<bool()> done) {
    return {WaitKind::Until, 0, std::move(done)};
}

/// Weak handle to a started routine; stopping a finished one, or through a stale handle, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    /// Stops it; a routine may stop itself, and then finishes its current step.
    void stop();
    explicit operator bool() const { return running(); }

private:
    std::weak_ptr<RoutineState> state_;
};

} // namespace engine
