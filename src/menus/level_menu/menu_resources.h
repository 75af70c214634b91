#pragma once
// Catalogue records store the asset paths of the menus' pictures ("Assets/Resources/Levels/icon1.asset").
// The menus load them by the text after the first "Resources/", without the last six characters
// (".asset"): "Levels/icon1".

#include <string>
#include <string_view>

namespace engine {
class Picture;
}

namespace zubo {

struct MenuResources {
    static constexpr std::string_view resPath = "Resources/";
    static constexpr std::string_view assetExtension = ".asset";

    /// The resource path of a stored path; empty when the stored path holds no "Resources/".
    static std::string resourcePath(const std::string& stored);
    /// The picture of a stored path, loaded from the resources; none for an empty path.
    static engine::Picture* loadPicture(const std::string& stored);
    /// Drops a picture loaded by `loadPicture` from the resource cache.
    static void unloadPicture(const std::string& stored);
};

} // namespace zubo
