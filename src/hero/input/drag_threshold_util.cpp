/*
 * Raises the pointer events' drag threshold once at start, in proportion to the screen's dots per
 * inch.
 */
#include "hero/input/drag_threshold_util.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(DragThresholdUtil, engine::Component) {}

namespace {
/// The density at which the threshold is authored.
constexpr float referenceDotsPerInch = 160;
} // namespace

void DragThresholdUtil::start() {
    engine::log::message("DragTresholdUtility Start begining");
    auto& pointers = world().module<engine::PointerEvents>();
    int threshold = pointers.dragThreshold;
    float dpi = world().module<engine::Input>().screenDpi();
    // A threshold of 10 becomes 20 at 320 dpi; at 80 dpi the scaled 5 loses to the authored 10, as
    // does a density of 0.
    pointers.dragThreshold = std::max(threshold, int(float(threshold) * dpi / referenceDotsPerInch));
    engine::log::message("DragTresholdUtility Start end");
}

} // namespace zubo
