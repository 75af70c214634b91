/*
 * Copies bytes unchanged between texts and arrays, without checking that they are UTF-8. The two
 * converters turn empty input into none, whereas Combine returns an empty array when nothing is
 * joined.
 */
#include "core/utils/data_utils.h"

namespace zubo::DataUtils {

std::optional<Bytes> GetBytes(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return Bytes(text.begin(), text.end());
}

std::optional<std::string> GetString(const std::optional<Bytes>& bytes) {
    if (!bytes || bytes->empty()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

Bytes Combine(const std::vector<std::optional<Bytes>>& arrays) {
    Bytes out;
    for (const auto& a : arrays)
        if (a) out.insert(out.end(), a->begin(), a->end());
    return out;
}

} // namespace zubo::DataUtils
