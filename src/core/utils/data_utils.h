#pragma once
// Byte arrays and texts, in UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zubo::DataUtils {

using Bytes = std::vector<uint8_t>;

/// None for an empty text.
std::optional<Bytes> GetBytes(std::string_view text);
/// None for an absent or empty array.
std::optional<std::string> GetString(const std::optional<Bytes>& bytes);
/// Joined in order; absent arrays are skipped.
Bytes Combine(const std::vector<std::optional<Bytes>>& arrays);

} // namespace zubo::DataUtils
