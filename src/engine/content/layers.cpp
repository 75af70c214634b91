#include "engine/content/layers.h"

#include <array>

namespace engine {
namespace {
using Names = std::array<std::string, 32>;
Names defaults() {
    Names n;
    n[0] = "Default";
    return n;
}
// Configuration read with the content, not game state: a new world keeps it.
struct Table {
    Names& get() { return n; }
    Names n = defaults();
} names;
} // namespace

int layerByName(std::string_view name) {
    for (int i = 0; i < 32; ++i)
        if (!names.get()[size_t(i)].empty() && names.get()[size_t(i)] == name) return i;
    return -1;
}

std::string layerName(int layer) {
    return layer >= 0 && layer < 32 ? names.get()[size_t(layer)] : std::string();
}

void setLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names.get()[size_t(layer)] = std::move(name);
}

} // namespace engine
