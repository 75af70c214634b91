/*
 * Checks how a background made of two image layers follows a page scroller, with the layers taking
 * the pictures of the pages in view and sharing the opacity between them. The fixture fills in the
 * mixer's canvas, layers and pictures but leaves the scroller for each test to attach, since
 * attaching and detaching are part of what is tested. The last test uses the plain scroller
 * fixture instead, to check when a shown screen moves its scroller to the requested page.
 */
#include "menus/menus_fixture.h"

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "menus/level_menu/menu_background_mixer.h"
#include "menus/screens/canvas_control.h"

namespace zubo::testing {
namespace {

/// Five pages and a background of five pictures, one per page.
class MenuBackgroundMixerTest : public ScrollerTest {
protected:
    MenuBackgroundMixerTest() {
        addPages(5);
        // The cross-fade test rests halfway between two pages for a frame, so the scroller must
        // not pull itself to a whole page.
        scroller->m_autoAlign = false;
        engine::Object& background = world.create("Background");
        // Inactive while the mixer still lacks its canvas, layers and pictures.
        background.setActive(false);
        mixer = &background.add<MenuBackgroundMixer>();
        mixer->canvas.reset(&background.add<engine::Canvas>());
        mixer->image1.reset(&world.create("Layer1", background).add<engine::Image>());
        mixer->image2.reset(&world.create("Layer2", background).add<engine::Image>());
        for (int i = 0; i < 5; ++i) {
            // The pictures have identical pixels and differ only by address. This vector keeps
            // them alive, and their place in it is the page number that shown() reports.
            pictures.push_back(engine::Picture::fromPixels(1, 1, {0xffffffffu}));
            mixer->svgs.emplace_back(pictures.back().get());
        }
        world.runFrames(1);
    }
    // Finds the layer's picture by pointer; -1 means it holds none of the fixture's pictures, a
    // null one included.
    int shown(engine::Image& image) {
        for (size_t i = 0; i < pictures.size(); ++i)
            if (image.picture.get() == pictures[i].get()) return int(i);
        return -1;
    }
    MenuBackgroundMixer* mixer = nullptr;
    std::vector<std::shared_ptr<engine::Picture>> pictures;
};

TEST_F(MenuBackgroundMixerTest, CrossFadesBetweenThePicturesOfTheTwoPagesInView) {
    mixer->setScroller(scroller);
    EXPECT_TRUE(mixer->canvas->enabled());
    EXPECT_EQ(shown(*mixer->image1), 0) << "drawn at once for the scroller's position";

    // On a whole page both layers hold the same picture and the first alone is opaque.
    scroller->ScrollTo(3, true);
    EXPECT_EQ(shown(*mixer->image1), 3);
    EXPECT_EQ(shown(*mixer->image2), 3);
    EXPECT_FLOAT_EQ(mixer->image1->colour.a, 1);
    EXPECT_FLOAT_EQ(mixer->image2->colour.a, 0);

    // Five pages are four steps apart, so 2.5 / 4 = 0.625 lies midway between pages 2 and 3, and
    // each layer gets half the opacity.
    scroller->setHorizontalNormalizedPosition(2.5f / 4);
    world.runFrames(1);
    EXPECT_EQ(shown(*mixer->image1), 2);
    EXPECT_EQ(shown(*mixer->image2), 3);
    EXPECT_NEAR(mixer->image1->colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(mixer->image2->colour.a, 0.5f, 1e-4f);
}

TEST_F(MenuBackgroundMixerTest, APictureBeyondTheScrollersPagesIsNotShown) {
    mixer->svgs.emplace_back(engine::Picture::fromPixels(1, 1, {0xffffffffu}).get());
    mixer->setScroller(scroller);
    // Six pictures over five pages: the last page's position reaches picture 5, which has no page.
    mixer->setBackgrounds(1);
    EXPECT_EQ(mixer->image1->picture.get(), nullptr);
}

TEST_F(MenuBackgroundMixerTest, LettingGoOfTheScrollerSwitchesTheCanvasOffAndStopsFollowing) {
    mixer->setScroller(scroller);
    mixer->setScroller(nullptr);
    EXPECT_FALSE(mixer->canvas->enabled());
    EXPECT_TRUE(scroller->onValueChanged().empty());
    scroller->ScrollTo(4, true);
    // Picture 0 remains from the moment of attaching; a mixer that still followed the scroller
    // would now show 4.
    EXPECT_EQ(shown(*mixer->image1), 0);
}

TEST_F(ScrollerTest, AScreenJumpsItsPageScrollerToThePageAtTheEndOfTheFrame) {
    addPages(4);
    scroller->m_autoAlign = false;
    auto& screen = canvasObject->add<CanvasControl>();
    screen.canvas.reset(canvas);
    std::vector<int> raised;
    screen.onScrolledToCanvas.add([&](int page) { raised.push_back(page); });

    // The scroller exists but the screen has not been given it yet, so the request for page 2 has
    // nothing to move.
    screen.show(nullptr, 2);
    world.runFrames(1);
    EXPECT_TRUE(raised.empty()) << "no page scroller: shown, and nothing raised";

    screen.snapper.reset(scroller);
    screen.show(nullptr, 2);
    EXPECT_EQ(scroller->currentIndex(), 0) << "not before the frame's end";
    world.runFrames(1);
    EXPECT_EQ(scroller->currentIndex(), 2);
    EXPECT_EQ(raised, std::vector<int>{2});

    // Page 3 is requested from page 2, so a scroller that stays at 2 shows the request was
    // ignored.
    screen.enabledScreenScroll = false;
    screen.show(nullptr, 3);
    world.runFrames(1);
    EXPECT_EQ(scroller->currentIndex(), 2) << "switched off, the screen leaves the page to the menu";
}

} // namespace
} // namespace zubo::testing
