#pragma once
// The game's content folder with its pictures, read afresh for each world that asks.

#include "engine/content/resources.h"
#include "engine/render/texture.h"

#include <filesystem>
#include <memory>

namespace zubo::testing {

inline std::shared_ptr<engine::Resources> gameContent() {
    auto resources =
        std::make_shared<engine::Resources>(std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content");
    engine::registerRenderAssets(*resources);
    return resources;
}

} // namespace zubo::testing
