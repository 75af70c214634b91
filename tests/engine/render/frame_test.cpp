/*
 * Draws small scenes and checks single pixels of the captured picture, together with the draw
 * calls and overdraw counted for the last frame. The fixture makes the cameras and quads,
 * drawFrame() runs a frame and returns its picture, and at() reads a pixel with y counted up from
 * the bottom. With the fixture's usual camera the origin is in the middle of the screen and a unit
 * is 100 pixels, so the view is 3.2 by 1.8 units. Tests that loop over cases destroy their objects
 * after each one, because a leftover quad or camera would show in the next picture and its counts.
 */
#include "engine/render/camera.h"
#include "engine/render/outline_mesh.h"
#include "engine/render/render_fixture.h"
#include "engine/render/screen.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using namespace engine::testing;

namespace {

// Integer colours are compared with pixels read back; the float ones below are given to quads and
// triangles.
const glm::ivec4 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
const glm::vec4 redF{1, 0, 0, 1}, blueF{0, 0, 1, 1}, greenF{0, 1, 0, 1};

using RenderFrame = RenderTest;

TEST_F(RenderFrame, AQuadShowsItsColourOverTheClearColour) {
    makeCamera({0, 1, 0, 1});
    makeQuad(redF, {0, 0, 0});
    auto shot = drawFrame();
    ASSERT_EQ(shot->width(), width);
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), red));
    // One unit is 100 pixels: the quad spans 110..210 by 40..140.
    EXPECT_TRUE(near(at(*shot, 105, height / 2), green));
    EXPECT_TRUE(near(at(*shot, 115, height / 2), red));
    EXPECT_TRUE(near(at(*shot, width / 2, 35), green));
    EXPECT_TRUE(near(at(*shot, 2, 2), green));
}

TEST_F(RenderFrame, ReadsBackFromTheBottomLeft) {
    makeCamera();
    // A quad in the bottom-left corner only.
    makeQuad(redF, {-1.6f + 0.1f, -0.9f + 0.1f, 0}, {0.2f, 0.2f});
    std::shared_ptr<Texture> read;
    // This only asks for the pixels. The callback has run by the time drawFrame() returns, so read
    // is looked at after that.
    graphics->readScreen({0, 0, 40, 30}, [&](std::shared_ptr<Texture> t) { read = std::move(t); });
    auto shot = drawFrame();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width(), 40);
    ASSERT_EQ(read->height(), 30);
    // The quad covers pixels 0..20 both ways. Were the rows upside down, row 5 of the 30 would
    // come from row 24 and be black.
    EXPECT_TRUE(near(at(*read, 5, 5), red));
    EXPECT_TRUE(near(at(*read, 35, 25), black));
    EXPECT_TRUE(near(at(*shot, 5, 5), red));
    EXPECT_TRUE(near(at(*shot, 5, height - 5), black));
}

TEST_F(RenderFrame, SortingOrderThenDepthDecideWhatIsOnTop) {
    struct Case {
        int redOrder, blueOrder;
        float redZ, blueZ;
        glm::ivec4 top;
    };
    const Case cases[] = {
        {1, 0, 0, 0, red},                     // higher order wins though made first
        {0, 1, 0, 0, blue}, {0, 0, 0, 5, red}, // same order: the nearer one (blue is farther) is drawn last
        {0, 0, 5, 0, blue}, {1, 0, 5, 0, red}, // order beats depth
    };
    makeCamera();
    for (const Case& c : cases) {
        auto& r = makeQuad(redF, {0, 0, c.redZ}, {1, 1}, c.redOrder);
        // Blue is made second and shifted by 20 pixels. Red covers columns 110..210 and blue
        // 130..230, so the sampled column 165 lies in both and shows whichever is drawn last.
        auto& b = makeQuad(blueF, {0.2f, 0, c.blueZ}, {1, 1}, c.blueOrder);
        auto shot = drawFrame();
        EXPECT_TRUE(near(at(*shot, width / 2 + 5, height / 2), c.top))
            << "red " << c.redOrder << "@" << c.redZ << " blue " << c.blueOrder << "@" << c.blueZ;
        destroy(&r.object());
        destroy(&b.object());
    }
}

TEST_F(RenderFrame, APerspectiveCameraShowsNearerThingsLargerAndOverFartherOnes) {
    Camera& camera = makeCamera();
    camera.orthographic = false;
    // At ten units from the camera this angle shows about 3.5 units of height, so the red quad
    // leaves room around it.
    camera.fieldOfView = 20;
    // The green quad is twice as far from the camera as the red one and twice as large, so it looks
    // twice the red one's size.
    makeQuad(greenF, {0, 0, 10}, {4, 4});
    makeQuad(redF, {0, 0, 0}, {1, 1});
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), red)) << "the nearer one, drawn last";
    // Across the red quad's right edge, the green one shows on to twice as far out.
    for (float x : {0.45f, 0.55f, 0.95f}) {
        // The red edge is at 0.5. The green quad reaches 2 units at twice the distance, which
        // looks like 1 unit in the red quad's plane, so 0.55 and 0.95 are both green.
        glm::vec3 screen = camera.worldToScreen({x, 0, 0});
        EXPECT_TRUE(near(at(*shot, int(screen.x), int(screen.y)), x < 0.5f ? red : green)) << x;
    }
    // Just past the green quad's edge at 2, in its own plane.
    glm::vec3 farEdge = camera.worldToScreen({2.1f, 0, 10});
    EXPECT_TRUE(near(at(*shot, int(farEdge.x), int(farEdge.y)), black));
    EXPECT_NEAR(farEdge.x - width / 2, (camera.worldToScreen({2.1f, 0, 0}).x - width / 2) / 2, 1)
        << "twice as far looks half as large";
}

TEST_F(RenderFrame, CulledRenderersCostNoDrawCall) {
    makeCamera();
    auto& seen = makeQuad(redF, {0, 0, 0});
    drawFrame();
    int oneQuad = graphics->lastFrame().drawCalls;
    EXPECT_EQ(oneQuad, 1);
    // The view ends at x = 1.6, so this quad is far outside it. The next one is in view and is
    // left out by its layer alone.
    auto& offScreen = makeQuad(blueF, {50, 0, 0});
    auto& otherLayer = makeQuad(blueF, {0.5f, 0, 0});
    otherLayer.object().setLayer(5);
    // All bits but the fifth: the camera sees every layer except the one just given to otherLayer.
    Camera::main()->cullingMask = ~(1u << 5);
    drawFrame();
    EXPECT_EQ(graphics->lastFrame().drawCalls, oneQuad);
    // The count alone does not tell which renderer was left out, so each one is asked.
    EXPECT_TRUE(seen.visible());
    EXPECT_FALSE(offScreen.visible());
    EXPECT_FALSE(otherLayer.visible());
}

TEST_F(RenderFrame, ACameraThatALaterOneClearsOverDrawsNothing) {
    struct Case {
        const char* what;
        ClearMode laterClear;
        glm::vec4 laterViewport;
        bool laterToTexture;
        bool firstDraws;
    };
    const Case cases[] = {
        {"cleared over in full", ClearMode::Colour, {0, 0, 1, 1}, false, false},
        {"only half cleared over", ClearMode::Colour, {0, 0, 0.5f, 1}, false, true},
        {"drawn over without a clear", ClearMode::Nothing, {0, 0, 1, 1}, false, true},
        {"the later one draws into a texture", ClearMode::Colour, {0, 0, 1, 1}, true, true},
    };
    for (const Case& c : cases) {
        Camera& first = makeCamera();
        // The first camera sees layer 0, where the quad is, and the later one sees layer 5, where
        // nothing is. The later camera thus adds its clear at most, and quad.visible() tells
        // whether the first one drew.
        first.cullingMask = 1u << 0;
        auto& quad = makeQuad(redF, {0, 0, 0});
        Camera& later = makeCamera({0, 0, 1, 1});
        // The higher depth makes this camera draw second.
        later.depth = 1;
        later.cullingMask = 1u << 5;
        later.clear = c.laterClear;
        later.viewport = c.laterViewport;
        if (c.laterToTexture) later.target = std::make_shared<RenderTexture>(16, 16);
        auto shot = drawFrame();
        EXPECT_EQ(quad.visible(), c.firstDraws) << c.what;
        EXPECT_EQ(graphics->lastFrame().drawCalls > 0, c.firstDraws) << c.what;
        // What shows is the same either way.
        bool laterCoversMiddle =
            !c.laterToTexture && c.laterClear == ClearMode::Colour && c.laterViewport.z == 1;
        // Column 180 is inside the red quad but right of the half viewport, which ends at column
        // 160. Red stays there unless the later camera clears the whole screen.
        EXPECT_TRUE(near(at(*shot, width / 2 + 20, height / 2), laterCoversMiddle ? blue : red)) << c.what;
        destroyImmediate(&first.object());
        destroyImmediate(&later.object());
        destroyImmediate(&quad.object());
    }
}

TEST_F(RenderFrame, WhollyClearGeometryIsNotDrawnUnlessItsBlendWritesIt) {
    struct Case {
        const char* what;
        BlendMode blend;
        glm::vec4 colour;
        glm::ivec4 shows;
    };
    const Case cases[] = {
        {"clear", BlendMode::Alpha, {1, 0, 0, 0}, green},
        {"clear and added", BlendMode::Additive, {1, 0, 0, 0}, green},
        {"faint", BlendMode::Alpha, {1, 0, 0, 0.01f}, green},
        {"clear but opaque", BlendMode::Opaque, {1, 0, 0, 0}, black}, // premultiplied: nothing of the red
    };
    makeCamera({0, 1, 0, 1});
    for (const Case& c : cases) {
        // The quad fills the view exactly, so its overdraw is 1 when it is drawn and 0 when it is
        // skipped.
        auto& quad = makeQuad(c.colour, {0, 0, 0}, {3.2f, 1.8f});
        quad.material().blend = c.blend;
        auto shot = drawFrame();
        // With alpha 0, blending or adding leaves the picture as it was, so the draw can be
        // skipped. An opaque draw replaces what is there even then. The faint quad must be drawn
        // too, though 0.01 of red changes a channel by less than 3 of 255 and still passes for
        // green.
        bool drawn = c.colour.a > 0 || c.blend == BlendMode::Opaque;
        EXPECT_EQ(graphics->lastFrame().drawCalls, drawn ? 1 : 0) << c.what;
        EXPECT_NEAR(graphics->lastFrame().overdraw, drawn ? 1 : 0, 0.01) << c.what;
        glm::ivec4 shown = at(*shot, width / 2, height / 2);
        // The picture's own alpha is left out of the comparison; only the colour matters here.
        EXPECT_TRUE(near({glm::ivec3(shown), 255}, c.shows))
            << c.what << ": " << ::testing::PrintToString(shown);
        destroyImmediate(&quad.object());
    }
}

TEST_F(RenderFrame, WhatASolidShapeCoversLaterIsNotDrawnBehindIt) {
    struct Case {
        const char* what;
        float alpha;
        bool changedAfter;
        double overdraw;
    };
    // The ground fills the lower half of the screen; a red quad 1 x 1 behind it straddles its top.
    const double screen = double(width) * height, ground = 0.5, quad = 100.0 * 100.0 / screen;
    const Case cases[] = {
        {"opaque ground", 1, false, ground + quad / 2},
        {"see-through ground", 0.5f, false, ground + quad},
        {"ground whose mesh was changed since", 1, true, ground + quad},
    };
    makeCamera();
    for (const Case& c : cases) {
        // At z = 5 the quad is farther away than the ground at 0.
        auto& behind = makeQuad(redF, {0, 0, 5});
        Object& o = world->create("Ground");
        auto& outline = o.add<OutlineMesh>();
        // Reaches far past the view on three sides; only the half screen below y = 0 counts as
        // overdraw.
        outline.paths = {{{-10, -10}, {10, -10}, {10, 0}, {-10, 0}}};
        outline.topColour = outline.bottomColour = {0, 0, 1, c.alpha};
        outline.Rebuild();
        // Once a mesh is marked as changed, the shape it was built from no longer says what it
        // covers. The quad behind must then be drawn in full, though the picture looks the same.
        if (c.changedAfter) o.component<MeshFilter>()->mesh().markChanged();
        auto shot = drawFrame();
        EXPECT_NEAR(graphics->lastFrame().overdraw, c.overdraw, 0.005) << c.what;
        EXPECT_TRUE(near(at(*shot, width / 2, height / 2 + 20), red)) << c.what;
        // Half blue over full red leaves about 128 of each.
        glm::ivec4 below = c.alpha < 1 ? glm::ivec4{128, 0, 128, 255} : blue;
        EXPECT_TRUE(near(at(*shot, width / 2, height / 2 - 20), below, 4))
            << c.what << ": " << ::testing::PrintToString(at(*shot, width / 2, height / 2 - 20));
        destroyImmediate(&o);
        destroyImmediate(&behind.object());
    }
}

TEST_F(RenderFrame, OverdrawCountsScreensOfPixelsThatReachTheScreen) {
    makeCamera();
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec2 size;
        double screens;
    };
    // The screen is 3.2 x 1.8 units around the origin.
    const Case cases[] = {
        {"a screenful", {0, 0, 0}, {3.2f, 1.8f}, 1},
        {"half a screen", {0, 0, 0}, {1.6f, 1.8f}, 0.5},
        {"half of it past the right edge", {1.6f, 0, 0}, {1, 1}, 0.5 / (3.2 * 1.8)},
        {"a ground far wider than the view", {0, -0.45f, 0}, {400, 0.9f}, 0.5},
    };
    for (const Case& c : cases) {
        auto& quad = makeQuad(redF, c.position, c.size);
        drawFrame();
        // The count stops at the edges of the screen. The third quad spans 1.1..2.1, of which 0.5
        // is in view: 0.5 of 5.76 square units, or about 0.087. The last one is 400 wide but still
        // counts as half a screen.
        EXPECT_NEAR(graphics->lastFrame().overdraw, c.screens, 0.02) << c.what;
        destroyImmediate(&quad.object());
    }
}

TEST_F(RenderFrame, SpritesFromOneAtlasDrawInOneCall) {
    makeCamera();
    auto disc = loadPicture("disc.svg");
    auto square = loadPicture("square.svg");
    for (int i = 0; i < 200; ++i) {
        auto& s = makeSprite(i % 2 ? disc : square, {-1.5f + 0.015f * float(i), std::sin(float(i)) * 0.5f, 0},
                             0.3f);
        // The two pictures alternate within each of the three sorting orders, so with separate
        // textures the sprites could not be drawn in a few calls without breaking their order.
        s.sortingOrder = i % 3;
    }
    drawFrame();
    EXPECT_LE(graphics->lastFrame().drawCalls, 2);
    // The lower bound rules out a frame that passes by drawing nothing.
    EXPECT_GE(graphics->lastFrame().drawCalls, 1);
}

TEST_F(RenderFrame, RenderTextureTargetTakesTheCameraAndNotTheScreen) {
    makeCamera({0, 0, 1, 1});
    auto target = std::make_shared<RenderTexture>(64, 32);
    Camera& toTexture = makeCamera({0, 1, 0, 1});
    toTexture.target = target;
    toTexture.depth = -1;
    // The quad is put on the same layer below. The texture's camera sees only that layer and the
    // screen's camera only layer 0, so red on the screen would mean the target was ignored.
    toTexture.object().setLayer(3);
    toTexture.cullingMask = 1u << 3;
    Camera::main()->cullingMask = 1u;
    auto& q = makeQuad(redF, {0, 0, 0}, {0.5f, 0.5f});
    q.object().setLayer(3);
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), blue));
    // Fetches the drawn pixels; pixels() and at() are read after it.
    target->readBack();
    ASSERT_EQ(target->pixels().size(), size_t(64 * 32));
    EXPECT_TRUE(near(at(*target, 32, 16), red));
    EXPECT_TRUE(near(at(*target, 1, 1), green));

    // A width or height below 1 becomes 1.
    RenderTexture tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
}

TEST_F(RenderFrame, ScreenTextureIsPlacedFromTheTopLeft) {
    makeCamera();
    Texture white(1, 1, {0xffffffffu});
    // The rectangle is in pixels with y counted down from the top, so it fills rows 170..180 of
    // the picture, which counts up. Row 175 is inside, row 165 just below it, and row 5 would be
    // blue if y were counted from the bottom.
    graphics->drawScreenTexture(white, {0, 0, 20, 10}, blueF);
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, 10, height - 5), blue));
    EXPECT_TRUE(near(at(*shot, 10, height - 15), black));
    EXPECT_TRUE(near(at(*shot, 10, 5), black));
}

TEST_F(RenderFrame, AWorldThatDoesNotDrawDrawsTheOneFrameAskedFor) {
    makeCamera({0, 0, 1, 1});
    drawFrame();
    world->drawing = false;
    graphics->drawTriangle({-1, -0.5f, 0}, {1, -0.5f, 0}, {0, 0.8f, 0}, greenF);
    world->frame(1.0 / 60);
    EXPECT_EQ(graphics->lastFrame().drawCalls, 0) << "not drawn: the last picture stays";
    // The request stays pending until the next frame, which draws and uses it up.
    world->requestDrawnFrame();
    EXPECT_TRUE(world->drawsFrame());
    graphics->drawTriangle({-1, -0.5f, 0}, {1, -0.5f, 0}, {0, 0.8f, 0}, greenF);
    world->frame(1.0 / 60);
    auto shot = graphics->capture();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), green));
    EXPECT_FALSE(world->drawsFrame()) << "one frame only";
}

TEST_F(RenderFrame, ImmediateLinesAndTrianglesUseTheMainCamera) {
    makeCamera();
    graphics->drawTriangle({-1, -0.5f, 0}, {1, -0.5f, 0}, {0, 0.8f, 0}, greenF);
    // 0.855 units are 85.5 pixels, so the line runs through the centre of the pixel row 85 above
    // the middle, where it is looked for.
    graphics->drawLine({-1.5f, 0.855f, 0}, {1.5f, 0.855f, 0}, redF);
    graphics->drawTriangle({40, 40, 0}, {41, 40, 0}, {40, 41, 0}, blueF); // off screen
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), green));
    EXPECT_EQ(at(*shot, width / 2, height / 2 + 85).r, 255);
    // One call for the triangle and one for the line; the triangle off screen costs none.
    EXPECT_EQ(graphics->lastFrame().drawCalls, 2);
    // Queued drawing lasts one frame.
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), black));
}

/// Tints the whole picture through a material: shows that the effect chain ran on the camera's drawing.
class Tint : public Component, public CameraListener {
public:
    Material material;
    bool hasImageEffect() const override { return true; }
    bool imageEffect(Camera&, RenderTexture& source, RenderTexture* destination) override {
        // The material multiplies the source by its colour on the way to the destination.
        world().module<Graphics>().blit(source, destination, &material);
        return true;
    }
};
ENGINE_TYPE(Tint, engine::Component) {}

TEST_F(RenderFrame, ImageEffectsDrawTheCameraThroughAMaterial) {
    Camera& camera = makeCamera({0, 0, 1, 1});
    // The right half of the screen, so the camera's middle is at three quarters of the width.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    makeQuad({1, 1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f});
    auto& tint = camera.object().add<Tint>();
    tint.material.setColour({1, 0, 0, 1});
    auto shot = drawFrame();
    // White times red is red, the blue background times red black; the left half is no camera's.
    EXPECT_TRUE(near(at(*shot, width * 3 / 4, height / 2), red));
    EXPECT_TRUE(near(at(*shot, width - 3, 3), black));
    EXPECT_TRUE(near(at(*shot, 10, height / 2), black));
    // With the component off, the same scene shows its own colours again, so the red came from the
    // effect.
    tint.setEnabled(false);
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width * 3 / 4, height / 2), glm::ivec4(255)));
    EXPECT_TRUE(near(at(*shot, width - 3, 3), blue));
}

TEST_F(RenderFrame, MultisamplingSmoothsEdgesAndSurvivesUnsupportedCounts) {
    makeCamera();
    auto& q = makeQuad(redF, {0, 0, 0}, {1, 1});
    // Slanted edges cut through pixels; upright ones could fall between them and leave nothing to
    // smooth.
    q.transform().setEulerAngles({0, 0, 30});
    // Counts pixels whose red lies strictly between 20 and 235, which are neither background nor
    // quad but a mix of both.
    auto countBlends = [&](const Texture& shot) {
        int blends = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int r = at(shot, x, y).r;
                blends += r > 20 && r < 235;
            }
        return blends;
    };
    EXPECT_EQ(countBlends(*drawFrame()), 0);
    // A device may not offer 8 samples; the edges must come out smooth even then.
    for (int samples : {4, 8}) {
        graphics->setMultisampling(samples);
        auto shot = drawFrame();
        EXPECT_GT(countBlends(*shot), 100) << samples;
        EXPECT_TRUE(near(at(*shot, width / 2, height / 2), red));
    }
}

TEST_F(RenderFrame, ResizingMovesTheScreenSize) {
    // Both the global screen size and the aspect of a camera made afterwards follow: 200 / 100 is
    // 2.
    graphics->resize(200, 100);
    EXPECT_EQ(screen::size(), glm::ivec2(200, 100));
    Camera& c = makeCamera();
    EXPECT_FLOAT_EQ(c.aspect(), 2.0f);
}

} // namespace
