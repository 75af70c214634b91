/*
 * Lays children out in a single row or column. Each axis is handled either along the line, where
 * children share the space one after another, or across it, where each child is fitted on its own.
 * calculateAlong() stores the totals of an axis and placeAlong() divides the real size by them, so
 * the calculation must come first and see the same children and sizes.
 */
#include "engine/ui/layout.h"

#include "engine/base/mathf.h"

#include <algorithm>

namespace engine {

ENGINE_TYPE(LinearLayoutGroup, engine::LayoutGroup) {
    type.field("horizontalAxis", &LinearLayoutGroup::horizontalAxis);
    type.field("spacing", &LinearLayoutGroup::spacing);
    type.field("childControlWidth", &LinearLayoutGroup::childControlWidth);
    type.field("childControlHeight", &LinearLayoutGroup::childControlHeight);
    type.field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth);
    type.field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

ENGINE_TYPE(HorizontalLayoutGroup, engine::LinearLayoutGroup) {}
ENGINE_TYPE(VerticalLayoutGroup, engine::LinearLayoutGroup) {}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::childSizes(RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (control) {
        s = {minSize(child, axis), preferredSize(child, axis), flexibleSize(child, axis)};
    } else {
        // A child whose size the group does not control keeps it, and asks for exactly that.
        float own = child.sizeDelta()[axis];
        s = {own, own, 0};
    }
    // Forced expansion gives a weight of at least 1. A child the group does not control then gets
    // a larger cell but keeps its own size within it.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LinearLayoutGroup::calculateHorizontal() {
    calculateAlong(0);
}
void LinearLayoutGroup::calculateVertical() {
    calculateAlong(1);
}
void LinearLayoutGroup::placeHorizontal() {
    placeAlong(0);
}
void LinearLayoutGroup::placeVertical() {
    placeAlong(1);
}

void LinearLayoutGroup::calculateAlong(int axis) {
    float pad = paddingOnAxis(axis);
    // True when the axis runs at right angles to the line, such as the vertical axis of a row.
    bool across = (axis == 0) != horizontalAxis;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    auto children = layoutChildren();
    for (RectTransform* child : children) {
        ChildSizes s = childSizes(*child, axis);
        // Across the line the largest child decides; along it sizes and gaps add up.
        if (across) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after every child, so the last is taken off: children of 50 and 70 with
    // gaps of 10 and padding of 20 total 160 - 10 = 150.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    setTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void LinearLayoutGroup::placeAlong(int axis) {
    float size = rectTransform().rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool across = (axis == 0) != horizontalAxis;
    float alignment = alignmentOnAxis(axis);
    auto children = layoutChildren();

    if (across) {
        float inner = size - paddingOnAxis(axis);
        for (RectTransform* child : children) {
            ChildSizes s = childSizes(*child, axis);
            // With 200 inside the padding, a child of minimum 50 and preferred 120 gets 120, or
            // the full 200 if it is flexible. The minimum holds even when there is less room.
            float space = mathf::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = startOffset(axis, space);
            if (control) {
                placeChild(*child, axis, start, space);
            } else {
                // Aligns the child inside its cell: a child of 60 in a space of 100, centred,
                // starts 20 further in.
                float inCell = (space - child->sizeDelta()[axis]) * alignment;
                placeChild(*child, axis, start + inCell);
            }
        }
        return;
    }

    float position = axis == 0 ? padding.left : padding.top;
    float preferred = totalPreferred(axis), min = totalMin(axis), flexible = totalFlexible(axis);
    // Alignment matters only when space is left over and no child can take it. The stored total
    // includes the padding, which startOffset() adds again, so it is taken off here.
    if (flexible == 0 && preferred < size) position = startOffset(axis, preferred - paddingOnAxis(axis));
    // Between the minimum and the preferred totals each child grows in proportion; past the preferred
    // total, flexible children share the rest.
    float towardsPreferred = min != preferred ? mathf::clamp01((size - min) / (preferred - min)) : 0;
    // A size of 300 over a preferred total of 200 with weights adding up to 2 gives 50 per unit of
    // weight.
    float perFlexible = size > preferred && flexible > 0 ? (size - preferred) / flexible : 0;
    for (RectTransform* child : children) {
        ChildSizes s = childSizes(*child, axis);
        float childSize = mathf::lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (control) {
            placeChild(*child, axis, position, childSize);
        } else {
            float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            placeChild(*child, axis, position + inCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        position += childSize + spacing;
    }
}

} // namespace engine
