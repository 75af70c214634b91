/*
 * Draws small interface scenes and checks them by reading single pixels back from the finished
 * frame. The tests hang graphics on an overlay canvas, call drawFrame, look at the result, and
 * often change a field and draw again, so that what is kept between frames is tested along with
 * the first drawing. A graphic sits at the window's centre, (160, 90), unless it is moved, and y
 * grows upwards in the shot as it does on the canvas. Some tests compare the renderer's draw call
 * and overdraw counts or a graphic's texture, where pixels alone would not tell the difference.
 */
#include "engine/render/render_fixture.h"

#include "engine/render/atlas_set.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

#include <cstdlib>

namespace engine::testing {
namespace {

/// An overlay canvas whose reference is the window, so one canvas unit is one pixel.
class UiDrawTest : public RenderTest {
protected:
    // The base class goes first, since the lines after it use its world and window size. The
    // camera clears to opaque black, the colour the tests expect wherever no graphic shows.
    void SetUp() override {
        RenderTest::SetUp();
        installUi(*world);
        makeCamera({0, 0, 0, 1});
        canvasObject = &world->create("Canvas");
        canvas = &canvasObject->add<Canvas>();
        canvas->referenceResolution = {width, height};
    }

    // Makes a centred graphic under the parent, or under the fixture's canvas when that is null.
    // The anchors are left alone, so the size delta is the size itself: 100 by 100 covers x
    // 110..210 and y 40..140. Siblings overlap in the order they are made, the later one on top.
    Image& image(const std::string& name, glm::vec2 size, glm::vec4 colour, Object* parent = nullptr) {
        Object& o = world->create(name, parent ? *parent : *canvasObject);
        auto& r = o.add<RectTransform>();
        r.setSizeDelta(size);
        auto& i = o.add<Image>();
        i.colour = colour;
        return i;
    }

    // Both are borrowed from the world, which made them, and are set anew in SetUp for each test.
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UiDrawTest, ButtonOnAnOverlayShowsItsColourAndItsLabel) {
    Image& face = image("Play", {160, 60}, {0.1f, 0.6f, 0.55f, 1});
    auto& button = face.object().add<Button>();
    Object& label = world->create("Label", face.object());
    auto& labelRect = label.add<RectTransform>();
    // Anchors at opposite corners with a size delta of zero stretch the label over the whole face,
    // so its text is centred on the button.
    labelRect.setAnchorMin({0, 0});
    labelRect.setAnchorMax({1, 1});
    labelRect.setSizeDelta({0, 0});
    auto& text = label.add<Text>();
    text.fontSize = 32;
    text.setText("Hrát");
    text.raycastTarget = false;

    auto shot = drawFrame();
    shot = drawFrame();
    // The face's corner, clear of the label.
    EXPECT_TRUE(near(at(*shot, 160 - 75, 90 - 25), {26, 153, 140, 255}, 4))
        << ::testing::PrintToString(at(*shot, 85, 65));
    // The face covers x 80..240 and y 60..120, so (10, 10) lies well outside it.
    EXPECT_TRUE(near(at(*shot, 10, 10), {0, 0, 0, 255})) << "outside the button the camera's black";
    // Somewhere across the label's middle row the white letters show.
    int white = 0;
    // The face's own red is only 26, so a red above 200 can come only from the letters. Counting
    // over a block of 80 by 10 pixels avoids depending on the exact shape of the glyphs.
    for (int x = 120; x < 200; ++x)
        for (int y = 85; y < 95; ++y)
            if (at(*shot, x, y).r > 200) ++white;
    EXPECT_GT(white, 10);
    // The picture is written only when the variable names a folder; the checks do not depend on
    // it.
    if (const char* dir = std::getenv("ZUBOTALE_UI_SHOT")) shot->savePng(std::string(dir) + "/ui_button.png");

    // Pressed, the face takes the pressed tint.
    button.pressedColour = {0.5f, 0.5f, 0.5f, 1};
    auto p = std::make_shared<PointerEvent>();
    // The handler is called directly, so no hit test runs and the event needs no position. The
    // tint multiplies the face's colour: 0.6 * 0.5 * 255 gives 76.5, hence the 77 expected for
    // green.
    button.pointerDown(p);
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 85, 65), {13, 77, 70, 255}, 4)) << ::testing::PrintToString(at(*shot, 85, 65));
}

// Red and blue share the centre of the screen on two canvases, so the centre pixel tells which
// canvas was drawn last. The order is changed between frames, which shows that sorting is not
// settled once at creation.
TEST_F(UiDrawTest, HiddenCanvasesDrawNothingAndHigherOrdersDrawOnTop) {
    image("Red", {100, 100}, {1, 0, 0, 1});
    Object& otherObject = world->create("Other");
    auto& other = otherObject.add<Canvas>();
    other.referenceResolution = {width, height};
    image("Blue", {50, 50}, {0, 0, 1, 1}, &otherObject);
    other.sortingOrder = -1;
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160, 90), {255, 0, 0, 255}))
        << "the lower order is drawn first, under the red";
    other.sortingOrder = 32767;
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160, 90), {0, 0, 255, 255}));
    other.setVisible(false);
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160, 90), {255, 0, 0, 255}));
}

// One scene is drawn through both canvas modes and must give the same pixels. The outer mask
// covers x 140..180 and y 70..110, the inner one x 150..190 and y 100..140, so they share only x
// 150..180 and y 100..110.
TEST_F(UiDrawTest, MasksClipWhatLiesOutsideThemOnOverlaysAndCameraCanvasesAlike) {
    Camera& camera = makeCamera({0, 0, 0, 1});
    camera.depth = 1; // over the fixture's camera, so its canvas shows on top
    Object& maskObject = world->create("Mask", *canvasObject);
    maskObject.add<RectTransform>().setSizeDelta({40, 40});
    maskObject.add<RectMask>();
    image("Wide", {200, 100}, {1, 1, 1, 1}, &maskObject);
    image("Free", {10, 10}, {0, 1, 0, 1}).rectTransform().setAnchoredPosition({-100, 0});
    // A mask inside a mask clips to where both reach: the inner one pokes out above the outer one.
    Object& inner = world->create("Inner", maskObject);
    auto& innerRect = inner.add<RectTransform>();
    innerRect.setSizeDelta({40, 40});
    innerRect.setAnchoredPosition({10, 30});
    inner.add<RectMask>();
    // Tall covers x 165..175 and runs past both masks above and below, so any gap in its column at
    // x 170 is due to clipping.
    image("Tall", {10, 200}, {1, 0, 0, 1}, &inner);

    for (bool onCamera : {false, true}) {
        SCOPED_TRACE(onCamera ? "camera canvas" : "overlay");
        canvas->mode = onCamera ? CanvasMode::Camera : CanvasMode::Overlay;
        canvas->worldCamera = onCamera ? &camera : nullptr;
        auto shot = drawFrame();
        EXPECT_TRUE(near(at(*shot, 160, 90), {255, 255, 255, 255}));
        // Wide reaches from x 60 to 260, so at 185 only the mask, which ends at 180, keeps it from
        // showing.
        EXPECT_TRUE(near(at(*shot, 160 + 25, 90), {0, 0, 0, 255})) << "clipped";
        EXPECT_TRUE(near(at(*shot, 60, 90), {0, 255, 0, 255})) << "a graphic outside the mask is not clipped";
        EXPECT_TRUE(near(at(*shot, 170, 105), {255, 0, 0, 255})) << "inside both masks";
        // At y 95 the red column is cut off by the inner mask, which starts at 100, and Wide shows
        // through from behind. At y 115 the inner mask would let red through, but the outer one
        // ends at 110.
        EXPECT_TRUE(near(at(*shot, 170, 95), {255, 255, 255, 255})) << "below the inner mask";
        EXPECT_TRUE(near(at(*shot, 170, 115), {0, 0, 0, 255})) << "past the outer mask's top";
    }
}

// The mask and the canvas that draws Wide are separated by another canvas, so both clipping and
// visibility have to pass through more than one level of nesting.
TEST_F(UiDrawTest, ACanvasNestedInAMaskIsClippedByItAndHiddenWithAnyCanvasAboveIt) {
    Object& maskObject = world->create("Mask", *canvasObject);
    maskObject.add<RectTransform>().setSizeDelta({40, 40});
    maskObject.add<RectMask>();
    Object& middle = world->create("Middle", maskObject);
    middle.add<RectTransform>().setSizeDelta({40, 40});
    auto& middleCanvas = middle.add<Canvas>();
    Object& inner = world->create("Inner", middle);
    inner.add<RectTransform>().setSizeDelta({40, 40});
    inner.add<Canvas>().sortingOrder = 1;
    image("Wide", {200, 20}, {1, 1, 1, 1}, &inner);

    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160, 90), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(*shot, 160 + 40, 90), {0, 0, 0, 255})) << "outside the outer mask";
    // Only the canvas in the middle is hidden; the inner one keeps its own visible setting and
    // still must not draw.
    middleCanvas.setVisible(false);
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160, 90), {0, 0, 0, 255})) << "the canvas between hides the inner one";
}

TEST_F(UiDrawTest, ARawImageShowsTheRectangleOfItsRunTimeTextureItIsGiven) {
    Object& o = world->create("Thumbnail", *canvasObject);
    o.add<RectTransform>().setSizeDelta({100, 100});
    auto& raw = o.add<RawImage>();
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160, 90), {255, 255, 255, 255})) << "no texture: white";
    // Red to the left, blue to the right, made at run time as a thumbnail is.
    raw.texture = std::make_shared<Texture>(2, 1, std::vector<uint32_t>{0xff0000ffu, 0xffff0000u});
    // Point filtering keeps the two texels from blending. Once the right half is stretched over
    // the whole, x 135 reads at about u 0.63, where linear filtering would mix in a quarter of
    // red.
    raw.texture->filter = TextureFilter::Point;
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160 - 25, 90), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(*shot, 160 + 25, 90), {0, 0, 255, 255}));
    // The rectangle is x, y, width and height in texture fractions, so this one starts at the
    // middle and takes the half to its right.
    raw.uvRect = {0.5f, 0, 0.5f, 1};
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160 - 25, 90), {0, 0, 255, 255})) << "only the right half, over the whole";
}

// The fields are plain writes with no call to mark the graphic dirty, so the next frame has to
// notice the change by itself.
TEST_F(UiDrawTest, FieldsWrittenAfterAGraphicWasDrawnShowAtTheNextFrame) {
    Image& bar = image("Bar", {100, 20}, {1, 1, 1, 1});
    drawFrame();
    // The bar covers x 110..210 and fills from the left, so half of it ends at 160: 135 is filled
    // and 185 is not.
    bar.fill = Image::Fill::Horizontal;
    bar.fillAmount = 0.5f;
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160 - 25, 90), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(*shot, 160 + 25, 90), {0, 0, 0, 255})) << "the unfilled half";
    bar.fillAmount = 1;
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 160 + 25, 90), {255, 255, 255, 255}));
    bar.object().setActive(false);

    // A word at the left of a wide line moves to its right.
    Object& label = world->create("Label", *canvasObject);
    label.add<RectTransform>().setSizeDelta({300, 60});
    auto& text = label.add<Text>();
    text.fontSize = 40;
    text.align = TextAlign::Left;
    text.setText("Hop");
    // Counts bright pixels in the columns from x0 up to but not including x1, over the 20 rows
    // around the middle. The label covers x 10..310, so 10..90 and 230..310 are its two ends.
    auto whiteIn = [](const Texture& t, int x0, int x1) {
        int white = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = 80; y < 100; ++y)
                if (at(t, x, y).r > 200) ++white;
        return white;
    };
    shot = drawFrame();
    EXPECT_GT(whiteIn(*shot, 10, 90), 10);
    EXPECT_EQ(whiteIn(*shot, 230, 310), 0);
    text.align = TextAlign::Right;
    shot = drawFrame();
    EXPECT_EQ(whiteIn(*shot, 10, 90), 0);
    EXPECT_GT(whiteIn(*shot, 230, 310), 10);
}

// The second row differs in colour and place but not in texture or clip, so it must join the first
// row's batch. The count is compared with the earlier frame rather than a fixed number, so the
// test does not care what else a frame draws.
TEST_F(UiDrawTest, GraphicsSharingATextureAndClipDrawTogether) {
    for (int i = 0; i < 20; ++i)
        image("Cell" + std::to_string(i), {10, 10}, {1, 1, 1, 1})
            .rectTransform()
            .setAnchoredPosition({i * 12.0f - 120, 0});
    drawFrame();
    int withTwenty = graphics->lastFrame().drawCalls;
    for (int i = 0; i < 20; ++i)
        image("More" + std::to_string(i), {10, 10}, {1, 0, 1, 1})
            .rectTransform()
            .setAnchoredPosition({i * 12.0f - 120, 30});
    drawFrame();
    EXPECT_EQ(graphics->lastFrame().drawCalls, withTwenty);
}

TEST_F(UiDrawTest, AClearGraphicCostsNoDrawAndNoPixels) {
    image("Red", {100, 100}, {1, 0, 0, 1});
    drawFrame();
    // The statistics are copied, because the frames drawn below replace what lastFrame reports.
    FrameStats alone = graphics->lastFrame();
    // A swipe surface over the whole screen, as clear as glass.
    Image& glass = image("Glass", {float(width), float(height)}, {1, 1, 1, 0});
    auto shot = drawFrame();
    EXPECT_EQ(graphics->lastFrame().drawCalls, alone.drawCalls);
    EXPECT_DOUBLE_EQ(graphics->lastFrame().overdraw, alone.overdraw);
    EXPECT_TRUE(near(at(*shot, 160, 90), {255, 0, 0, 255}));
    // Only the alpha changes. This shows that the equal counts above came from skipping a clear
    // graphic and not from a counter that never moves.
    glass.colour.a = 0.5f;
    drawFrame();
    EXPECT_GT(graphics->lastFrame().overdraw, alone.overdraw) << "a graphic that shows is drawn";
}

TEST_F(UiDrawTest, AnImageShowsAPictureSwappedInAfterItWasDrawn) {
    Image& back = image("Back", {100, 100}, {1, 1, 1, 1});
    drawFrame();
    EXPECT_EQ(back.mainTexture(), nullptr);
    auto disc = loadPicture("disc.svg");
    // The reference is given a bare pointer, while the local shared pointer holds the picture
    // until the test ends.
    back.picture.reset(disc.get());
    drawFrame();
    EXPECT_NE(back.mainTexture(), nullptr);
    back.picture.reset(nullptr);
    drawFrame();
    EXPECT_EQ(back.mainTexture(), nullptr);
}

// Trimming must not change where a picture lies or what its fill is measured against. At 0.4 the
// fill ends at 140 + 0.4 * 40 = 156, before the red begins at 160; measured over the trimmed half
// it would reach 168 and turn the pixel at 162 red.
TEST_F(UiDrawTest, APictureKeepsItsEmptyMarginsEmptyAndFillsCountThemIn) {
    // 40 pixels square, its left half empty: trimmed to the right half, which must stay on the right.
    std::vector<uint32_t> pixels(40 * 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            pixels[size_t(y * 40 + x)] = 0xff0000ffu;
    auto half = Picture::fromPixels(40, 40, pixels, 1);
    Image& shown = image("Half", {40, 40}, {1, 1, 1, 1});
    shown.picture.reset(half.get());
    // The picture spans x 140..180 of the screen, its red half 160..180.
    struct Case {
        Image::Fill fill;
        float amount;
        int redAt, blackAt; ///< screen x on the middle row; redAt -1 when nothing red shows
    };
    // The fills end at x 170, 164 and 156, and each pair of samples sits on either side of that
    // edge or, in the last case, beyond it.
    for (Case c :
         {Case{Image::Fill::None, 1, 177, 150}, Case{Image::Fill::Horizontal, 0.75f, 167, 173},
          Case{Image::Fill::Horizontal, 0.6f, 161, 167}, Case{Image::Fill::Horizontal, 0.4f, -1, 162}}) {
        SCOPED_TRACE(c.amount);
        shown.fill = c.fill;
        shown.fillAmount = c.amount;
        shown.markDirty();
        auto shot = drawFrame();
        EXPECT_TRUE(near(at(*shot, 150, 90), {0, 0, 0, 255})) << "the empty half is not stretched over";
        if (c.redAt >= 0) {
            EXPECT_TRUE(near(at(*shot, c.redAt, 90), {255, 0, 0, 255}))
                << ::testing::PrintToString(at(*shot, c.redAt, 90));
        }
        EXPECT_TRUE(near(at(*shot, c.blackAt, 90), {0, 0, 0, 255}))
            << ::testing::PrintToString(at(*shot, c.blackAt, 90));
    }
}

TEST_F(UiDrawTest, APictureStillShowsAfterItsAtlasWasClearedUnderIt) {
    // A red picture 40 pixels square in the middle of the screen.
    auto red = Picture::fromPixels(40, 40, std::vector<uint32_t>(40 * 40, 0xff0000ffu), 1);
    Image& shown = image("Red", {40, 40}, {1, 1, 1, 1});
    shown.picture.reset(red.get());
    auto shot = drawFrame();
    ASSERT_TRUE(near(at(*shot, 160, 90), {255, 0, 0, 255})) << ::testing::PrintToString(at(*shot, 160, 90));
    // Kept only to compare addresses. The page may be gone after the set is cleared, so it must
    // not be dereferenced.
    const Texture* page = shown.mainTexture();

    // Pictures too large to share a page each take one of their own: enough of them fill the set, which
    // is then cleared, and the red picture's page with it.
    std::vector<std::shared_ptr<Picture>> large;
    // The bound is inclusive, which makes one picture more than the set has pages. Asking for the
    // region is what puts a picture into the atlas, and the vector keeps them all alive meanwhile.
    for (int i = 0; i <= AtlasSet::maxPages; ++i) {
        large.push_back(Picture::fromPixels(AtlasSet::largeEntry + 1, 4,
                                            std::vector<uint32_t>((AtlasSet::largeEntry + 1) * 4, ~0u), 1));
        large.back()->region({AtlasSet::largeEntry + 1, 4});
    }
    shot = drawFrame();
    EXPECT_NE(shown.mainTexture(), page) << "drawn again from a page that still exists";
    EXPECT_TRUE(near(at(*shot, 160, 90), {255, 0, 0, 255})) << ::testing::PrintToString(at(*shot, 160, 90));
}

} // namespace
} // namespace engine::testing
