/*
 * Turns presses on a long text block into scrolling of the view around it. Each move measures the
 * block and the view in the view's own space, tries one scroll step, and hands the selection on
 * only when no text is left beyond that edge.
 */
#include "menus/scroller/auto_scroll_content.h"

#include "engine/base/log.h"
#include "menus/scroller/scroll_rect_ex.h"

namespace zubo {

ENGINE_TYPE(AutoScrollContent, engine::Selectable) {
    type.field("scrollRectParent", &AutoScrollContent::scrollRectParent);
    type.field("scrollSpeed", &AutoScrollContent::scrollSpeed);
}

// Runs on every move, since each scroll step shifts the block and makes the earlier corners stale.
void AutoScrollContent::measure() {
    ScrollRectEx& view = *scrollRectParent;
    scrollContentSizeDelta = view.content->sizeDelta();
    textRectWorldCorners = component<engine::RectTransform>()->worldCorners();
    auto& viewRect = *view.component<engine::RectTransform>();
    for (size_t i = 0; i < 4; ++i)
        textRectLocalCorners[i] = viewRect.transform().inverseTransformPoint(textRectWorldCorners[i]);
    engine::Rect own = viewRect.rect();
    scrollRectLocalCorners = {glm::vec3(own.min(), 0), glm::vec3(own.x, own.max().y, 0),
                              glm::vec3(own.max(), 0), glm::vec3(own.max().x, own.y, 0)};
}

bool AutoScrollContent::scrollToward(int up) {
    ScrollRectEx& view = *scrollRectParent;
    // Corners run bottom left, top left, top right, bottom right.
    bool runsPast = up > 0 ? scrollRectLocalCorners[1].y - textRectLocalCorners[1].y < -edgeTolerance
                           : scrollRectLocalCorners[0].y - textRectLocalCorners[0].y > edgeTolerance;
    if (!runsPast) return false;
    // Turns units into a share of the scroll range: 200 units on content 2000 high is a step of
    // 0.1.
    float step = scrollSpeed / scrollContentSizeDelta.y;
    view.ScrollToVertical(view.verticalNormalizedPosition() + float(up) * step, true);
    return true;
}

void AutoScrollContent::selectNeighbour(const engine::Ref<engine::Object>& neighbour) {
    if (!neighbour) return;
    if (auto* s = neighbour->component<engine::Selectable>()) s->select();
}

bool AutoScrollContent::move(glm::ivec2 direction) {
    // Without a view the press still counts as handled and the selection stays.
    if (!scrollRectParent) return true;
    measure();
    // On a diagonal press the vertical part wins.
    if (direction.y != 0) {
        if (!scrollToward(direction.y)) selectNeighbour(direction.y > 0 ? navigation.up : navigation.down);
    } else {
        selectNeighbour(direction.x < 0 ? navigation.left : navigation.right);
    }
    return true;
}

void AutoScrollContent::select() {
    Selectable::select();
    engine::log::message("OnSelect: {}", object().name());
}

void AutoScrollContent::deselect() {
    Selectable::deselect();
    engine::log::message("OnDeselect: {}", object().name());
}

} // namespace zubo
