#pragma once
// Names of the 32 layers, read from content/project.json ("layers": {"Ground": 8, ...}); layer 0 is
// "Default". Content may name layers instead of numbering them.

#include <string>
#include <string_view>

namespace engine {

/// The layer's number, or -1 when no layer has that name.
int layerByName(std::string_view name);
std::string layerName(int layer);
void setLayerName(int layer, std::string name);

} // namespace engine
