#pragma once
// Checks a content pack (a zip archive) before it is mounted: the whole central directory must be present,
// every entry must lie inside the file, and every entry name must be a plain relative path (no "/" at the
// start, no "." or ".." part, no backslash, colon or NUL). The file system below would otherwise follow or
// trip over such names. Archives of more than 4 GB (zip64) are not taken.

#include <filesystem>
#include <string>

namespace engine {

/// Empty when the archive may be mounted; otherwise why not, in a few words.
std::string checkPack(const std::filesystem::path& archive);

} // namespace engine
