/*
 * Works on the text of paths alone and does not touch the disk, so the files need not exist. The
 * two resource functions differ just in the folder name they hand to relativeTo, which cuts the
 * path after the first occurrence of that name.
 */
#include "core/utils/file_utils.h"

#include <algorithm>
#include <filesystem>

namespace zubo::FileUtils {
namespace {

std::optional<std::string> relativeTo(std::string_view path, std::string_view folderName,
                                      bool keepExtension) {
    size_t at = path.find(folderName);
    if (path.empty() || at == std::string_view::npos) return std::nullopt;
    // The extra 1 steps over the separator after the folder name. The min covers a path that ends
    // with the name: "Assets/Resources" has 16 characters, 7 + 9 + 1 is 17, and substr(17) would
    // throw, whereas 16 gives an empty text.
    size_t start = std::min(at + folderName.size() + 1, path.size());
    std::string rest(path.substr(start));
    if (keepExtension) return rest;
    std::string extension = std::filesystem::path(rest).extension().string();
    if (!extension.empty()) rest.erase(rest.size() - extension.size());
    return rest;
}

} // namespace

std::string GetRelativePath(std::string_view file, std::string_view folder) {
    std::filesystem::path base(folder);
    if (!folder.empty() && folder.back() != '/') base += "/";
    return std::filesystem::path(file).lexically_relative(base).make_preferred().string();
}

std::optional<std::string> GetRelativePathToResources(std::string_view path, bool keepExtension) {
    return relativeTo(path, RESOURCES_FOLDER_NAME, keepExtension);
}

std::optional<std::string> GetRelativePathToStreamingAssets(std::string_view path, bool keepExtension) {
    return relativeTo(path, STREAMING_ASSETS_FOLDER_NAME, keepExtension);
}

bool ContainsExtension(std::string_view path, const std::vector<std::string>& extensions) {
    if (path.empty() || extensions.empty()) return false;
    std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty()) return false;
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

} // namespace zubo::FileUtils
