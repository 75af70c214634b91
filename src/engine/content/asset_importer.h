#pragma once
// Assets made from content files that are not records: sounds from sound/, pictures from art/. The module
// that understands a kind of file registers an importer for its asset type at start-up; Resources asks it
// when a path is loaded as that type ("bark" as an AudioClip reads sound/bark.ogg or sound/bark.wav).

#include "engine/base/asset.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

struct AssetImporter {
    std::string folder;                  ///< content folder, "sound"
    std::vector<std::string> extensions; ///< tried in order, ".ogg", ".wav"
    /// Makes the asset from the file's bytes; null, with the reason in `error`, when they cannot be read.
    std::function<std::unique_ptr<Asset>(std::string bytes, std::string& error)> import;
};

/// Safe from static initialisers: importers are keyed by C++ type, not by the (later) reflected Type.
void registerImporter(std::type_index assetType, AssetImporter importer);
/// Null when assets of that type are records.
const AssetImporter* findImporter(const Type& type);

/// Registers an importer from a static initialiser.
struct ImporterRegistrar {
    ImporterRegistrar(std::type_index assetType, AssetImporter importer) {
        registerImporter(assetType, std::move(importer));
    }
};

} // namespace engine
