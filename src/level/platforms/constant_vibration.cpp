/*
 * Registers the four rumble values as named fields; the component holds data only and has no
 * behaviour of its own.
 */
#include "level/platforms/constant_vibration.h"

namespace zubo {

ENGINE_TYPE(ConstantVibration, engine::Component) {
    type.field("frequencyLow", &ConstantVibration::frequencyLow);
    type.field("amplitudeLow", &ConstantVibration::amplitudeLow);
    type.field("frequencyHigh", &ConstantVibration::frequencyHigh);
    type.field("amplitudeHigh", &ConstantVibration::amplitudeHigh);
}

} // namespace zubo
