/*
 * Gives ContactLog its ENGINE_TYPE line in one source file, since several include the fixture.
 */
#include "physics_fixture.h"

namespace physics_test {
ENGINE_TYPE(ContactLog, engine::Component) {}
} // namespace physics_test
