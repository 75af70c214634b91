#pragma once
// Places its children in one row at even steps across its width and shifts them alternately up and down,
// so that the row reads as a zig-zag path: the checkpoint buttons of a level page. A scrollable group sets
// its own width from the number of children. Every child is 100 wide whatever `size` says.

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

#include <glm/mat4x4.hpp>

namespace zubo {

class ZigZagLayoutGroup : public engine::LayoutGroup {
public:
    /// The width one child takes up when the steps are computed.
    float size = 80;
    float m_zigZag = 100;
    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_Scrollable = false;

    float zigZag() const { return m_zigZag; }
    void setZigZag(float value) { setProperty(m_zigZag, value); }
    float spacing() const { return m_Spacing; }
    void setSpacing(float value) { setProperty(m_Spacing, value); }
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void setChildForceExpandWidth(bool value) { setProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void setChildForceExpandHeight(bool value) { setProperty(m_ChildForceExpandHeight, value); }
    bool scrollable() const { return m_Scrollable; }
    void setScrollable(bool value) { setProperty(m_Scrollable, value); }

    /// The step between neighbouring children; inactive children count. 0 with fewer than two.
    float finalSpacing() const;

    void calculateHorizontal() override;
    void calculateVertical() override;
    void placeHorizontal() override;
    void placeVertical() override;

private:
    /// Width of a placed child.
    static constexpr float childWidth = 100;
    template <class T> void setProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        markDirty();
    }
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes childSizes(engine::RectTransform& child, int axis) const;
};

/// A graphic with a stroke size: the line behind a zig-zag row. It draws its rectangle in its colour.
class ZigZagRenderer : public engine::Graphic {
public:
    /// A quarter turn about z.
    glm::mat4 rotatedMatrix;
    float m_strokeSize = 0;

    ZigZagRenderer();
    float strokeSize() const { return m_strokeSize; }
    void setStrokeSize(float value);
};

} // namespace zubo
