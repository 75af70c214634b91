/*
 * Keeps the reset callbacks in a function-local static, built on first use, so Globals constructed
 * during static initialisation can register in any order.
 */
#include "engine/base/global.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void detail::registerGlobalReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetGlobals() {
    for (auto& reset : resets())
        reset();
}

} // namespace engine
