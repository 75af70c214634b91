/*
 * Collects what each frame cost and sums up a run as one JSON object. addFrame() stores a sample
 * of logic and physics time per frame and keeps the highest drawing figures; merge() joins the
 * samples of several games before json() works out means and percentiles. Memory and process age
 * come from Linux itself, and the memory peak is read at the moment json() is called.
 */
#include "app/run_figures.h"

#include "engine/render/graphics.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace app {
namespace {

double mean(const std::vector<double>& v) {
    return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

/// The value that 99 in 100 samples do not exceed.
double percentile99(std::vector<double> v) {
    if (v.empty()) return 0;
    // The index is rounded down: with 250 samples, 247.5 becomes 247, which leaves two larger
    // values above it. The vector is a private copy, so reordering it does not disturb the
    // caller's samples.
    size_t rank = std::min(v.size() - 1, size_t(double(v.size()) * 0.99));
    std::nth_element(v.begin(), v.begin() + long(rank), v.end());
    return v[rank];
}

} // namespace

void RunFigures::addFrame(const engine::World& world) {
    const engine::FrameCost& cost = world.lastFrameCost();
    logicMs_.push_back(cost.logicMs());
    physicsMs_.push_back(cost.physicsMs);
    // A world without the graphics module still adds its times, and the drawing maxima stay as
    // they were.
    if (const auto* graphics = world.findModule<engine::Graphics>()) {
        drawCallsMax_ = std::max(drawCallsMax_, graphics->lastFrame().drawCalls);
        overdrawMax_ = std::max(overdrawMax_, graphics->lastFrame().overdraw);
    }
}

void RunFigures::noteFirstFrame() {
    // The negative start value means "not noted yet", so later calls change nothing.
    if (firstFrameMs_ < 0) firstFrameMs_ = processAgeMilliseconds();
}

// Samples are appended rather than averaged, so the percentile is taken over all frames together.
// An earlier first frame time is kept.
void RunFigures::merge(const RunFigures& other) {
    logicMs_.insert(logicMs_.end(), other.logicMs_.begin(), other.logicMs_.end());
    physicsMs_.insert(physicsMs_.end(), other.physicsMs_.begin(), other.physicsMs_.end());
    drawCallsMax_ = std::max(drawCallsMax_, other.drawCallsMax_);
    overdrawMax_ = std::max(overdrawMax_, other.overdrawMax_);
    if (firstFrameMs_ < 0) firstFrameMs_ = other.firstFrameMs_;
}

std::string RunFigures::json(long frames, int errors) const {
    return fmt::format(
        "{{\"frames\": {}, \"errors\": {}, \"logic_ms_mean\": {:.4f}, \"logic_ms_p99\": {:.4f}, "
        "\"physics_ms_mean\": {:.4f}, \"physics_ms_p99\": {:.4f}, \"draw_calls_max\": {}, "
        "\"overdraw_max\": {:.3f}, \"peak_rss_mb\": {:.1f}, \"first_frame_ms\": {:.1f}}}",
        frames, errors, mean(logicMs_), percentile99(logicMs_), mean(physicsMs_), percentile99(physicsMs_),
        drawCallsMax_, overdrawMax_, peakResidentMegabytes(), std::max(firstFrameMs_, 0.0));
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double processAgeMilliseconds() {
    // The start time is the 22nd field of /proc/self/stat, in clock ticks since boot; the command name
    // before it is in parentheses and may hold spaces.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skips the parenthesis and the space after it, which leaves the third field in front. The
    // loop then reads fields 3 to 21, and the next one is the start time.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    timespec now{};
    // This clock also counts time spent suspended, as the start time does. At 100 ticks a second,
    // a start at tick 5000 lies 50000 ms after boot.
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - double(startTicks) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

} // namespace app
