/*
 * Loading and unloading both turn the stored path into a resource path the same way, so a picture
 * is dropped under the key it was loaded with.
 */
#include "menus/level_menu/menu_resources.h"

#include "engine/content/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace zubo {

std::string MenuResources::resourcePath(const std::string& stored) {
    auto at = stored.find(resPath);
    if (at == std::string::npos) return {};
    size_t start = at + resPath.size();
    // The ending is cut by length, without comparing it. For "Assets/Resources/Levels/icon1.asset"
    // start is 17 and end 35 - 6 = 29; with fewer than six characters after the prefix, end equals
    // start and the result is empty.
    size_t end =
        stored.size() >= start + assetExtension.size() ? stored.size() - assetExtension.size() : start;
    return stored.substr(start, end - start);
}

engine::Picture* MenuResources::loadPicture(const std::string& stored) {
    std::string path = resourcePath(stored);
    if (path.empty()) return nullptr;
    return engine::world().resources().load<engine::Picture>(path);
}

void MenuResources::unloadPicture(const std::string& stored) {
    std::string path = resourcePath(stored);
    if (!path.empty()) engine::world().resources().unload(path);
}

} // namespace zubo
