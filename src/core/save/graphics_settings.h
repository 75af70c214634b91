#pragma once

namespace zubo {

/// A slot's stored graphics detail; stored as its number.
enum class GraphicsSettings { LOW = 0, MEDIUM = 1, HIGH = 2, AUTO = 3, CUSTOM = 4 };

} // namespace zubo
