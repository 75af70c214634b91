/*
 * Holds the record format's non-template parts.
 */
#include "core/save/record_format.h"

#include <fmt/format.h>

#include <cstdlib>

namespace zubo::record {

// Widening 0.1f directly would give about 0.10000000149; going through its shortest text "0.1"
// gives the double nearest 0.1.
double storedFloat(float f) {
    if (!std::isfinite(f)) return 0.0;
    std::string shortest = fmt::format("{}", f);
    return std::strtod(shortest.c_str(), nullptr);
}

void wrongKind(std::string_view key, const char* expected, const engine::Value& found) {
    throw RecordError(
        fmt::format("\"{}\" should be {}, found {}", key, expected, engine::Value::kindName(found.kind())));
}

} // namespace zubo::record
