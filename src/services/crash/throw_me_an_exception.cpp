/*
 * Waking starts the current crash reporter with the project id from the service settings and empty
 * user fields; the bound operation then throws, and nothing here catches it.
 */
#include "services/crash/throw_me_an_exception.h"

#include "services/crash/crash_reporter.h"
#include "services/service_settings.h"

#include <stdexcept>

namespace zubo {

ENGINE_TYPE(ThrowMeAnException, engine::Component) {
    type.operation("CrashForMe", &ThrowMeAnException::CrashForMe);
}

void ThrowMeAnException::wake() {
    CrashReporter::current().start(ServiceSettings::get().crashProjectId, "", "");
}

void ThrowMeAnException::CrashForMe() {
    throw std::runtime_error("Button press exception");
}

} // namespace zubo
