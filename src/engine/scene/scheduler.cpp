/*
 * Runs coroutines as routines. Each gets a shared state, also held by its promise, runs at once to
 * its first wait, and is then parked in a list chosen by the kind of wait. The world's calls sweep
 * those lists and resume what is ready. A routine that ends resumes the parent waiting for it; one
 * that is stopped stops that parent too. Both only set flags: the coroutine frame stays until
 * collect destroys it.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {
/// The routine being resumed now, so a wait knows whom it parks.
std::shared_ptr<RoutineState>& currentRoutine() {
    // One slot for all schedulers; it is empty while no routine is being resumed.
    static std::shared_ptr<RoutineState> c;
    return c;
}
} // namespace

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

Routine Routine::promise_type::get_return_object() {
    return Routine(Handle::from_promise(*this));
}

// The exception is rethrown only to read its message. It goes no further, so neither the scheduler
// nor a waiting parent sees it.
void Routine::promise_type::unhandled_exception() {
    std::string where = state && state->host ? state->host->describe() : std::string("a routine");
    try {
        throw;
    } catch (const std::exception& e) {
        log::error("{}: {}", where, e.what());
    } catch (...) {
        log::error("{}: unknown exception", where);
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Returning false resumes the awaiting coroutine at once, so a child that is empty or ends without
// waiting costs its parent no frame.
bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& parentState = parent.promise().state;
    return parentState->scheduler->startChild(std::move(*this), parentState);
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& s = h.promise().state;
    // Must come before park, which picks the list and the times from the state's own copy.
    s->wait = *this;
    s->scheduler->park(s);
}

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->stopped && !s->finished;
}

void RoutineHandle::stop() {
    if (auto s = state_.lock()) s->scheduler->stop(s);
}

Scheduler::~Scheduler() {
    // Each frame's promise holds its state; freeing the frames breaks that cycle.
    auto all = std::move(all_);
    for (auto& s : all) {
        s->stopped = true;
        s->parent.reset();
        // The handle is cleared before the frame is destroyed, so that ~RoutineState does not
        // destroy it a second time.
        if (auto h = std::exchange(s->handle, {})) h.destroy();
    }
}

std::shared_ptr<RoutineState> Scheduler::current() {
    return currentRoutine();
}

RoutineHandle Scheduler::start(Routine routine, Component& host) {
    auto s = std::make_shared<RoutineState>();
    s->handle = routine.release();
    if (!s->handle) return {};
    s->host.reset(&host);
    s->scheduler = this;
    // Must come before resume: a wait inside the routine finds its state and scheduler through the
    // promise.
    s->handle.promise().state = s;
    all_.push_back(s);
    host.routines_.push_back(s);
    resume(s);
    return RoutineHandle(s);
}

bool Scheduler::startChild(Routine child, const std::shared_ptr<RoutineState>& parent) {
    auto s = std::make_shared<RoutineState>();
    s->handle = child.release();
    if (!s->handle) return false;
    s->host = parent->host;
    s->scheduler = this;
    s->parent = parent;
    s->handle.promise().state = s;
    all_.push_back(s);
    if (Component* host = parent->host.get()) host->routines_.push_back(s);
    // The parent is still running here, so finish() does not resume it if the child ends at once;
    // the false returned below lets it go on instead. If the host is inactive, resume stops the
    // child and with it the parent, which then stays suspended until it is collected.
    parent->wait = Wait{WaitKind::Child};
    resume(s);
    // The child ran to its end at once: the parent goes on without suspending.
    if (s->finished) {
        s->parent.reset();
        return false;
    }
    return true;
}

void Scheduler::park(const std::shared_ptr<RoutineState>& s) {
    const Time& t = world_.time();
    switch (s->wait.kind) {
    case WaitKind::Seconds:
        // Even a wait of 0 s lasts until the next frame.
        s->resumeAt = t.time + s->wait.seconds;
        s->notBeforeFrame = t.frameCount + 1;
        frame_.push_back(s);
        break;
    case WaitKind::RealSeconds:
        s->resumeAt = t.unscaledTime + s->wait.seconds;
        s->notBeforeFrame = t.frameCount + 1;
        frame_.push_back(s);
        break;
    case WaitKind::NextFrame:
    case WaitKind::Until:
        s->notBeforeFrame = t.frameCount + 1;
        frame_.push_back(s);
        break;
    case WaitKind::EndOfFrame:
        // A wait made earlier in frame 7 ends with frame 7; one made during its end-of-frame phase
        // ends with frame 8.
        s->notBeforeFrame = world_.phase() == World::Phase::EndOfFrame ? t.frameCount + 1 : t.frameCount;
        endOfFrame_.push_back(s);
        break;
    case WaitKind::NextStep:
        afterStep_.push_back(s);
        break;
    // A parent waiting for a child is in no list; the child's finish() resumes it.
    case WaitKind::Child:
    case WaitKind::None:
        break;
    }
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || s->finished) return;
    Component* host = s->host.get();
    // A destroyed or inactive host ends the routine rather than pausing it: activating the object
    // again does not bring it back.
    if (!host || !host->object().activeInHierarchy()) {
        stop(s);
        return;
    }
    // Resumes nest, since a running routine can start another, so the outer one is put back
    // afterwards.
    auto previous = std::exchange(currentRoutine(), s);
    s->running = true;
    s->wait = {};
    s->handle.resume();
    s->running = false;
    currentRoutine() = previous;
    if (s->handle.done()) finish(s);
}

void Scheduler::finish(const std::shared_ptr<RoutineState>& s) {
    s->finished = true;
    if (auto parent = std::exchange(s->parent, nullptr)) {
        // A parent already resumed by the child's synchronous end is not waiting any more.
        if (parent->wait.kind == WaitKind::Child && !parent->running) resume(parent);
    }
}

// Stopping goes up the chain of waiting parents. A routine that stops itself still runs on to its
// next suspension, and the flag then keeps it from being resumed.
void Scheduler::stop(const std::shared_ptr<RoutineState>& s) {
    if (s->stopped || s->finished) return;
    s->stopped = true;
    // Its frame is freed by `collect`, never while it runs.
    if (auto parent = std::exchange(s->parent, nullptr)) stop(parent);
}

// With A, B and C listed and only B ready, which parks here again, `later` holds A and C, the list
// holds B, and the result is A, C, B.
void Scheduler::resumeList(std::vector<std::shared_ptr<RoutineState>>& list,
                           bool (*ready)(const RoutineState&, const World&)) {
    // Routines parked while this list runs wait for the next round: take the list first.
    std::vector<std::shared_ptr<RoutineState>> now;
    std::vector<std::shared_ptr<RoutineState>> later;
    now.swap(list);
    for (auto& s : now) {
        // Checked for each entry at its turn, because a routine resumed earlier in this sweep may
        // have stopped it.
        if (s->stopped || s->finished) continue;
        if (ready(*s, world_))
            resume(s);
        else
            later.push_back(s);
    }
    // Keep the order: those still waiting go before any parked meanwhile.
    later.insert(later.end(), list.begin(), list.end());
    list.swap(later);
}

void Scheduler::resumeAfterStep() {
    resumeList(afterStep_, [](const RoutineState&, const World&) { return true; });
}

void Scheduler::resumeFrame() {
    resumeList(frame_, [](const RoutineState& s, const World& w) {
        const Time& t = w.time();
        switch (s.wait.kind) {
        case WaitKind::Seconds:
            return t.frameCount >= s.notBeforeFrame && t.time >= s.resumeAt;
        case WaitKind::RealSeconds:
            return t.frameCount >= s.notBeforeFrame && t.unscaledTime >= s.resumeAt;
        case WaitKind::NextFrame:
            return t.frameCount >= s.notBeforeFrame;
        case WaitKind::Until:
            // The frame test comes first, so the condition is not called in the frame that made
            // the wait.
            return t.frameCount >= s.notBeforeFrame && s.wait.condition && s.wait.condition();
        default:
            return true;
        }
    });
}

void Scheduler::resumeEndOfFrame() {
    resumeList(endOfFrame_,
               [](const RoutineState& s, const World& w) { return w.time().frameCount >= s.notBeforeFrame; });
}

void Scheduler::collect() {
    std::erase_if(all_, [](const std::shared_ptr<RoutineState>& s) {
        // A routine still on the call stack is kept, even if stopped; destroying a coroutine that
        // is not suspended is undefined behaviour.
        if (!(s->stopped || s->finished) || s->running) return false;
        if (auto h = std::exchange(s->handle, {})) h.destroy();
        return true;
    });
    // Stopping leaves the entry in its wait list; these passes drop it, and with it the list's
    // hold on the state.
    auto dead = [](const std::shared_ptr<RoutineState>& s) { return s->stopped || s->finished; };
    std::erase_if(afterStep_, dead);
    std::erase_if(frame_, dead);
    std::erase_if(endOfFrame_, dead);
}

size_t Scheduler::liveCount() const {
    return std::count_if(all_.begin(), all_.end(), [](auto& s) { return !s->stopped && !s->finished; });
}

} // namespace engine
