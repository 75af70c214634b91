/*
 * Arranges children in equal cells, filling each row from the left before starting the next. Both
 * axes take the column count from columnCount(), so size reports and placement agree on the
 * wrapping. The height depends on the current width, so horizontal placement has to be finished
 * before calculateVertical() runs.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_TYPE(GridLayoutGroup, engine::LayoutGroup) {
    type.field("cellSize", &GridLayoutGroup::cellSize);
    type.field("spacing", &GridLayoutGroup::spacing);
    type.field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::columnCount(size_t children) const {
    if (columns > 0) return columns;
    // n cells need only n - 1 gaps, hence the extra spacing: width 320, cells of 100 and gaps of
    // 10 give 330 / 110 = 3 columns.
    float width = rectTransform().rect().width;
    // A hair of slack so that cells that fit exactly are not pushed onto the next row by rounding.
    int fit = int(std::floor((width - paddingOnAxis(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, std::min(fit, int(std::max<size_t>(children, 1))));
}

void GridLayoutGroup::calculateHorizontal() {
    size_t count = layoutChildren().size();
    int minColumns = columns > 0 ? columns : 1;
    // Without a fixed count the preferred shape is roughly square: 10 children ask for 4 columns.
    int preferredColumns = columns > 0 ? columns : std::max(1, int(std::ceil(std::sqrt(double(count)))));
    float pad = paddingOnAxis(0);
    setTotals(0, pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
              pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, 0);
}

void GridLayoutGroup::calculateVertical() {
    size_t count = layoutChildren().size();
    int cols = columnCount(count);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    int rows = int((count + size_t(cols) - 1) / size_t(cols));
    float height = paddingOnAxis(1) + (cellSize.y + spacing.y) * rows - (rows > 0 ? spacing.y : 0);
    setTotals(1, height, height, 0);
}

void GridLayoutGroup::placeHorizontal() {
    placeAlong(0);
}
void GridLayoutGroup::placeVertical() {
    placeAlong(1);
}

void GridLayoutGroup::placeAlong(int axis) {
    auto children = layoutChildren();
    if (children.empty()) return;
    int cols = columnCount(children.size());
    int rows = int((children.size() + size_t(cols) - 1) / size_t(cols));
    // A fixed column count may exceed the number of children; only occupied columns count for the
    // alignment.
    int cells = axis == 0 ? std::min(cols, int(children.size())) : rows;
    float required = cells * cellSize[axis] + (cells - 1) * spacing[axis];
    float start = startOffset(axis, required);
    for (size_t i = 0; i < children.size(); ++i) {
        int cell = axis == 0 ? int(i) % cols : int(i) / cols;
        placeChild(*children[i], axis, start + (cellSize[axis] + spacing[axis]) * cell, cellSize[axis]);
    }
}

} // namespace engine
