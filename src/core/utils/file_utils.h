#pragma once
// Paths of content files: relative paths, and resource paths cut from project paths.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zubo::FileUtils {

inline constexpr std::string_view RESOURCES_FOLDER_NAME = "Resources";
inline constexpr std::string_view STREAMING_ASSETS_FOLDER_NAME = "StreamingAssets";

/// The file's path relative to the folder, with the platform's separators.
std::string GetRelativePath(std::string_view file, std::string_view folder);
/// What follows "Resources/" in the path, less the file's extension unless kept; none when the path has no
/// "Resources". "Assets/Art/Resources/Menu/bg.svg" gives "Menu/bg".
std::optional<std::string> GetRelativePathToResources(std::string_view path, bool keepExtension);
std::optional<std::string> GetRelativePathToStreamingAssets(std::string_view path, bool keepExtension);
/// Whether the path's extension, with its dot, is one of the list exactly (case counts).
bool ContainsExtension(std::string_view path, const std::vector<std::string>& extensions);

} // namespace zubo::FileUtils
