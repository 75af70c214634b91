/*
 * Lays children out in two steps per axis: the calculate methods store size totals, and the place
 * methods set positions and sizes. placeHorizontal reads the totals of calculateHorizontal, so the
 * calculation has to come first. The horizontal step comes from finalSpacing, which divides up the
 * row's current width and so depends on both the width and the number of children. The vertical
 * offsets alternate in sign and grow with the number of children placed.
 */
#include "menus/widgets/zig_zag_layout_group.h"

#include "engine/base/mathf.h"
#include "menus/widgets/set_property_utility.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace zubo {

ENGINE_TYPE(ZigZagLayoutGroup, engine::LayoutGroup) {
    type.field("size", &ZigZagLayoutGroup::size);
    // These go through setters that mark the layout dirty on a change; size is a plain field, so
    // writing it alone does not.
    type.property("zigZag", &ZigZagLayoutGroup::zigZag, &ZigZagLayoutGroup::setZigZag);
    type.property("spacing", &ZigZagLayoutGroup::spacing, &ZigZagLayoutGroup::setSpacing);
    type.property("childForceExpandWidth", &ZigZagLayoutGroup::childForceExpandWidth,
                  &ZigZagLayoutGroup::setChildForceExpandWidth);
    type.property("childForceExpandHeight", &ZigZagLayoutGroup::childForceExpandHeight,
                  &ZigZagLayoutGroup::setChildForceExpandHeight);
    type.property("scrollable", &ZigZagLayoutGroup::scrollable, &ZigZagLayoutGroup::setScrollable);
}

ENGINE_TYPE(ZigZagRenderer, engine::Graphic) {
    type.property("strokeSize", &ZigZagRenderer::strokeSize, &ZigZagRenderer::setStrokeSize);
}

float ZigZagLayoutGroup::finalSpacing() const {
    size_t count = object().childCount();
    // A row of one has no step to take, and its layout must stay finite.
    if (count < 2) return 0;
    float width = rectTransform().rect().width;
    // The last child begins `size` before the right padding: width 680, size 80, no padding and 4
    // children give a step of 600 / 3 = 200.
    return (width - padding.left - padding.right - size) / float(count - 1);
}

ZigZagLayoutGroup::Sizes ZigZagLayoutGroup::childSizes(engine::RectTransform& child, int axis) const {
    Sizes s{engine::minSize(child, axis), engine::preferredSize(child, axis),
            engine::flexibleSize(child, axis)};
    bool expand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
    // On the horizontal axis this makes the flexible total nonzero, which turns off the start
    // offset in placeHorizontal.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void ZigZagLayoutGroup::calculateHorizontal() {
    float pad = padding.left + padding.right;
    float step = finalSpacing();
    auto children = layoutChildren();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    if (!children.empty()) {
        for (engine::RectTransform* child : children) {
            Sizes s = childSizes(*child, 0);
            totalMin += s.min + step;
            totalPreferred += s.preferred + step;
            totalFlexible += s.flexible;
        }
        // There is one step fewer than there are children, so the last one added is taken back.
        totalMin -= step;
        totalPreferred -= step;
    }
    setTotals(0, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void ZigZagLayoutGroup::calculateVertical() {
    float pad = padding.top + padding.bottom;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    for (engine::RectTransform* child : layoutChildren()) {
        Sizes s = childSizes(*child, 1);
        totalMin = std::max(totalMin, s.min + pad);
        totalPreferred = std::max(totalPreferred, s.preferred + pad);
        totalFlexible = std::max(totalFlexible, s.flexible);
    }
    setTotals(1, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void ZigZagLayoutGroup::placeHorizontal() {
    engine::RectTransform& own = rectTransform();
    // Must come before the width is read, both below and in finalSpacing. The spacing is
    // subtracted: 10 children of size 80 with spacing -20 give a size delta of 1000.
    if (m_Scrollable)
        own.setSizeDelta({(size - m_Spacing) * float(object().childCount()), own.sizeDelta().y});
    float width = own.rect().width;
    float position = padding.left;
    if (totalFlexible(0) == 0 && totalPreferred(0) < width)
        position = startOffset(0, totalPreferred(0) - padding.left - padding.right);
    float step = finalSpacing();
    for (engine::RectTransform* child : layoutChildren()) {
        placeChild(*child, 0, position, childWidth);
        position += step;
    }
}

void ZigZagLayoutGroup::placeVertical() {
    float height = rectTransform().rect().height;
    auto children = layoutChildren();
    // m_zigZag is the shift in hundredths per child: 100 with 12 children moves each one by 12
    // units.
    float shift = m_zigZag * float(children.size()) / 100;
    float inner = height - padding.top - padding.bottom;
    for (size_t i = 0; i < children.size(); ++i) {
        Sizes s = childSizes(*children[i], 1);
        // With height 120 and padding 10 above and below, inner is 100: a flexible child becomes
        // 100 high, while an inflexible one that prefers 60 stays at 60.
        float childHeight = engine::mathf::clamp(inner, s.min, s.flexible > 0 ? height : s.preferred);
        // Even children sit above the top edge, odd ones below it.
        placeChild(*children[i], 1, i % 2 == 0 ? -shift : shift, childHeight);
    }
}

ZigZagRenderer::ZigZagRenderer() : rotatedMatrix(glm::rotate(glm::mat4(1), glm::radians(90.0f), {0, 0, 1})) {}

void ZigZagRenderer::setStrokeSize(float value) {
    if (SetPropertyUtility::SetStruct(m_strokeSize, value)) markDirty();
}

} // namespace zubo
