#pragma once
// The interface fixture with a paging scroller: a 1000 x 600 view in the middle of a 1920 x 1080 overlay
// canvas, content stretched over it and pages laid side by side as the level menu lays them out, so page i
// sits in the middle of the view when the scroller is on page i.

#include "engine/ui/ui_fixture.h"
#include "menus/scroller/drum_scroller.h"

#include <utility>

namespace zubo::testing {

class ScrollerTest : public engine::testing::UiTest {
protected:
    static constexpr float pageWidth = 1000;

    explicit ScrollerTest(engine::WorldOptions options = {})
        : UiTest(std::move(options)), view(rect("View", {pageWidth, 600})) {
        engine::Object& c = world.create("Content", view.object());
        content = &c.add<engine::RectTransform>();
        content->setAnchorMin({0, 0});
        content->setAnchorMax({1, 1});
        content->setSizeDelta({0, 0});
        scroller = &view.object().add<DrumScroller>();
        scroller->m_Vertical = false;
    }

    /// Lays `count` pages out and hands the content to the scroller.
    void addPages(int count) {
        content->setOffsetMin({0, 0});
        content->setOffsetMax({pageWidth * float(count - 1), 0});
        for (int i = 0; i < count; ++i) {
            auto& page = rect("Page" + std::to_string(i), {pageWidth, 0}, &content->object());
            page.setAnchorMin({0.5f, 0});
            page.setAnchorMax({0.5f, 1});
            page.setOffsetMin({0, 0});
            page.setOffsetMax({pageWidth, 0});
            page.setAnchoredPosition({pageWidth * float(i) - pageWidth * float(count - 1) / 2, 0});
        }
        scroller->setContent(content);
    }

    /// Where page i's centre lies in the view, in view units.
    float pageCentreInView(int i) {
        auto& page = *scroller->children().at(size_t(i));
        return view.transform().inverseTransformPoint(page.transform().position()).x;
    }

    /// Drags from the view's centre by `by` screen pixels in `frames` frames and holds still for five more,
    /// so that no flick is left; `release` lifts the finger.
    engine::PointerPtr dragBy(glm::vec2 by, int frames, bool release = true) {
        glm::vec2 start{960, 540};
        auto p = pointerAt(start);
        scroller->potentialDrag(p);
        scroller->pointerDown(p);
        scroller->beginDrag(p);
        for (int i = 1; i <= frames; ++i) {
            p->position = start + by * (float(i) / float(frames));
            scroller->drag(p);
            world.runFrames(1);
        }
        world.runFrames(5);
        if (release) {
            scroller->endDrag(p);
            scroller->pointerUp(p);
        }
        return p;
    }

    engine::RectTransform& view;
    engine::RectTransform* content = nullptr;
    DrumScroller* scroller = nullptr;
};

} // namespace zubo::testing
