#pragma once
// The world's routine scheduler (internal to the layer): parks each routine on what it waits for and
// resumes it at the right point of the frame.

#include "engine/base/ref.h"
#include "engine/base/routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;
class Scheduler;
class World;

struct RoutineState {
    Routine::Handle handle;
    Ref<Component> host;
    Scheduler* scheduler = nullptr;
    Wait wait;
    double resumeAt = 0; ///< for Seconds and RealSeconds, on the matching clock
    /// Set when the wait was made during the end-of-frame phase: it lasts until the next frame's end.
    int64_t notBeforeFrame = 0;
    std::shared_ptr<RoutineState> parent; ///< waiting for this one to finish
    bool running = false;
    bool stopped = false;
    bool finished = false;
    ~RoutineState();
};

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    ~Scheduler();

    RoutineHandle start(Routine routine, Component& host);
    /// Starts `child` under `parent`; true when the parent must wait for it.
    bool startChild(Routine child, const std::shared_ptr<RoutineState>& parent);
    void park(const std::shared_ptr<RoutineState>& s);

    void resumeAfterStep();
    void resumeFrame(); ///< time, frame and condition waits
    void resumeEndOfFrame();
    void stop(const std::shared_ptr<RoutineState>& s);
    /// Frees the frames of routines that have ended (between frames).
    void collect();
    size_t liveCount() const;

    static std::shared_ptr<RoutineState> current();

private:
    void resume(const std::shared_ptr<RoutineState>& s);
    void finish(const std::shared_ptr<RoutineState>& s);
    void resumeList(std::vector<std::shared_ptr<RoutineState>>& list,
                    bool (*ready)(const RoutineState&, const World&));

    World& world_;
    std::vector<std::shared_ptr<RoutineState>> afterStep_, frame_, endOfFrame_;
    std::vector<std::shared_ptr<RoutineState>> all_;
};

} // namespace engine
