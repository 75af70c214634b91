/*
 * Keeps one table from C++ type to importer, filled by registration and read by lookup.
 */
#include "engine/content/asset_importer.h"

#include <map>

namespace engine {
namespace {

// A function-local static is built on first use, so registration works from any static
// initialiser, whatever the order.
std::map<std::type_index, AssetImporter>& importers() {
    static std::map<std::type_index, AssetImporter> all;
    return all;
}

} // namespace

void registerImporter(std::type_index assetType, AssetImporter importer) {
    // A second registration for the same type replaces the first.
    importers()[assetType] = std::move(importer);
}

const AssetImporter* findImporter(const Type& type) {
    auto it = importers().find(type.cppType());
    return it == importers().end() ? nullptr : &it->second;
}

} // namespace engine
