/*
 * Defines the detail levels and a table pairing each with its name. Renumbering them would change
 * what existing saves mean.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace zubo {

/// A slot's stored graphics detail; stored as its number.
enum class GraphicsSettings { LOW = 0, MEDIUM = 1, HIGH = 2, AUTO = 3, CUSTOM = 4 };

// The argument's value is ignored; its type alone picks this overload.
inline auto enumNames(GraphicsSettings) {
    using G = GraphicsSettings;
    return std::array<std::pair<std::string_view, G>, 5>{{{"LOW", G::LOW},
                                                          {"MEDIUM", G::MEDIUM},
                                                          {"HIGH", G::HIGH},
                                                          {"AUTO", G::AUTO},
                                                          {"CUSTOM", G::CUSTOM}}};
}

} // namespace zubo
