#pragma once
// A selectable block of text taller than its view: up and down scroll the view a step at a time while the
// block still runs past the view's edge, and only then move the selection to the neighbour.

#include "engine/ui/widgets.h"

#include <array>

namespace zubo {

class ScrollRectEx;

class AutoScrollContent : public engine::Selectable {
public:
    /// How far (units) the block may run past the view's edge before a press scrolls instead of leaving.
    static constexpr float edgeTolerance = 1;

    engine::Ref<ScrollRectEx> scrollRectParent;
    std::array<glm::vec3, 4> textRectWorldCorners{};
    std::array<glm::vec3, 4> textRectLocalCorners{};
    std::array<glm::vec3, 4> scrollRectLocalCorners{};
    glm::vec2 scrollContentSizeDelta{0};
    /// Units of content scrolled per press.
    float scrollSpeed = 200;

    bool move(glm::ivec2 direction) override;
    void select() override;
    void deselect() override;

private:
    void measure();
    /// Scrolls by a step (up positive) when the block runs past that edge; false when it does not.
    bool scrollToward(int up);
    void selectNeighbour(const engine::Ref<engine::Object>& neighbour);
};

} // namespace zubo
