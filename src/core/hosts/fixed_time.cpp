/*
 * Keeps one shared counter that goes up by one in each fixed step.
 */
#include "core/hosts/fixed_time.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace zubo {
namespace {

engine::Global<engine::Ref<FixedTime>> _Instance;

} // namespace

ENGINE_TYPE(FixedTime, engine::Component) {
    type.field("_frameCount", &FixedTime::_frameCount);
}

FixedTime& FixedTime::Instance() {
    if (!_Instance.get()) {
        _Instance = &engine::world().create("FixedTime").add<FixedTime>();
        engine::log::message("FixedTime Instance Created!");
    }
    return *_Instance.get();
}

int FixedTime::frameCount() {
    // Asking for the count creates the counter if needed, so a first call returns 0 and steps that
    // ran earlier are not included.
    return Instance()._frameCount;
}

void FixedTime::wake() {
    object().keepAcrossLoads();
}

void FixedTime::step() {
    ++_frameCount;
}

} // namespace zubo
