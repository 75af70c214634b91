/*
 * Registers Probe's operations under the names scenes bind them by.
 */
#include "level/level_fixture.h"

namespace level_test {

ENGINE_TYPE(Probe, engine::Component) {
    type.operation("Hit", &Probe::Hit);
    type.operation("Saw", &Probe::Saw);
}

} // namespace level_test
