/*
 * Keeps one shared host for routines: Add creates it when needed, while StopAll merely looks for
 * it and does nothing without one.
 */
#include "core/hosts/coroutiner.h"

#include "engine/base/global.h"
#include "engine/scene/world.h"

namespace zubo {
namespace {

engine::Global<engine::Ref<Coroutiner>> instance;

} // namespace

ENGINE_TYPE(Coroutiner, engine::Component) {}

Coroutiner& Coroutiner::GetIstance() {
    // The reference is set after add has returned, so a wake that runs inside add finds it empty
    // and keeps the new host.
    if (!instance.get()) instance = &engine::world().create("Coroutiner").add<Coroutiner>();
    return *instance.get();
}

Coroutiner* Coroutiner::Instance() {
    return instance.get().get();
}

engine::RoutineHandle Coroutiner::Add(engine::Routine routine) {
    return GetIstance().run(std::move(routine));
}

void Coroutiner::StopAll() {
    if (Coroutiner* host = Instance()) host->stopAllRoutines();
}

void Coroutiner::wake() {
    object().keepAcrossLoads();
    if (instance.get()) engine::destroy(&object());
}

} // namespace zubo
