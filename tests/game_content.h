#pragma once
// The game's content folder with its pictures, read by one Resources for the whole run: the file system
// below mounts a folder once, so a second reader of the same folder would find nothing.

#include "engine/content/resources.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <memory>

namespace zubo::testing {

inline std::shared_ptr<engine::Resources> gameContent() {
    static std::shared_ptr<engine::Resources> resources = [] {
        auto r = std::make_shared<engine::Resources>(std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content");
        engine::registerRenderAssets(*r);
        return r;
    }();
    return resources;
}

} // namespace zubo::testing
