#pragma once
// Runs routines on behalf of code that has no object of its own (static helpers, screens about to close),
// on a persistent host object, so they survive the objects that started them and scene changes. They end
// when finished or by `StopAll`.

#include "engine/scene/component.h"

namespace zubo {

class Coroutiner : public engine::Component {
public:
    /// The host, made on first use.
    static Coroutiner& GetIstance();
    /// The host if there is one.
    static Coroutiner* Instance();
    /// Starts the routine on the host; it runs at once up to its first wait.
    static engine::RoutineHandle Add(engine::Routine routine);
    static void StopAll();

    /// A second host (one placed in a scene) removes itself.
    void wake() override;
};

} // namespace zubo
