/*
 * Checks how a canvas takes its size from the screen, how groups combine down the hierarchy, and
 * which graphics a pointer hits. The tests share a fixture with a ready world and root canvas.
 * Changes to the screen size or canvas mode take effect in afterLateFrame, so the tests call it
 * before they measure. The raycast tests use two centred images, a large one behind a small one,
 * and probe points that lie on both, on one or on neither.
 */
#include "ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"

namespace engine::testing {
namespace {

using CanvasTest = UiTest;

TEST_F(CanvasTest, RootSizeComesFromTheScalerAtEachScreen) {
    struct Case {
        // Root sizes are in canvas units, screens in pixels. With equal weights the scale is the
        // geometric mean of the two ratios: 2560x1080 gives sqrt(1.3333 * 1) = 1.1547, so the root
        // is 2560 / 1.1547 = 2217.03 wide.
        glm::vec2 screen, rootSize;
    };
    // Reference 1920x1080, width and height weighed equally.
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}},
        {{1024, 768}, {1662.77f, 1247.08f}},
        {{2560, 1080}, {2217.03f, 935.31f}},
        {{3840, 2160}, {1920, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y);
        ui().setScreenSize(c.screen);
        ui().afterLateFrame();
        glm::vec2 size = canvas->rect().sizeDelta();
        // The expected sizes are rounded to two decimals, so the comparison allows for that.
        EXPECT_NEAR(size.x, c.rootSize.x, 0.05f);
        EXPECT_NEAR(size.y, c.rootSize.y, 0.05f);
        // It fills the screen exactly, in pixels.
        auto corners = canvas->rect().worldCorners();
        // Corner 0 is the bottom left and corner 2 the top right.
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2f);
    }
}

TEST_F(CanvasTest, MatchPicksWidthOrHeight) {
    // Match 0 takes the width ratio alone, 1.333; match 1 takes the height ratio alone, 1080 /
    // 1080 = 1.
    EXPECT_FLOAT_EQ(canvasScaleFactor({2560, 1080}, {1920, 1080}, 0), 2560.0f / 1920);
    EXPECT_FLOAT_EQ(canvasScaleFactor({2560, 1080}, {1920, 1080}, 1), 1);
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndStopAtOneThatIgnoresItsParents) {
    Object& outer = world.create("Outer", *canvasObject);
    Object& middle = world.create("Middle", outer);
    Object& inner = world.create("Inner", middle);
    auto& outerGroup = outer.add<CanvasGroup>();
    auto& middleGroup = middle.add<CanvasGroup>();
    outerGroup.alpha = 0.5f;
    middleGroup.alpha = 1.2f; // a tween's overshoot
    // The overshoot counts as 1 before multiplying; uncapped, the product would be 0.5 * 1.2 =
    // 0.6. Inner has no group of its own and takes what its ancestors give.
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(inner), 0.5f);
    outerGroup.interactable = false;
    EXPECT_FALSE(CanvasGroup::interactableAt(inner));
    // The walk up now ends at Middle, so Outer's alpha and its interactable flag both drop out:
    // 0.25 instead of 0.125.
    middleGroup.ignoreParentGroups = true;
    middleGroup.alpha = 0.25f;
    EXPECT_FLOAT_EQ(CanvasGroup::alphaOf(inner), 0.25f);
    EXPECT_TRUE(CanvasGroup::interactableAt(inner));
}

class CanvasRaycastTest : public UiTest {
protected:
    CanvasRaycastTest() {
        // Creation order is stacking order, so Front, made second, lies on top. On a 1920x1080
        // screen Back covers 760 to 1160 across and Front 910 to 1010.
        back = &rect("Back", {400, 400}).object().add<Image>();
        front = &rect("Front", {100, 100}).object().add<Image>();
    }
    std::vector<std::string> hitsAt(glm::vec2 screen) {
        std::vector<RaycastResult> out;
        canvasObject->component<CanvasRaycaster>()->raycast(screen, out);
        std::vector<std::string> names;
        for (auto& r : out)
            names.push_back(r.object->name());
        return names;
    }
    Image* back;
    Image* front;
};

TEST_F(CanvasRaycastTest, HitsGraphicsUnderThePointerTopFirst) {
    using V = std::vector<std::string>;
    EXPECT_EQ(hitsAt({960, 540}), (V{"Front", "Back"}));
    // 800 is right of Back's edge at 760 but left of Front's at 910.
    EXPECT_EQ(hitsAt({800, 540}), (V{"Back"}));
    EXPECT_EQ(hitsAt({10, 10}), V{});
    front->raycastTarget = false;
    EXPECT_EQ(hitsAt({960, 540}), (V{"Back"}));
}

TEST_F(CanvasRaycastTest, HiddenCanvasGroupsAndMasksTakeHitsAway) {
    using V = std::vector<std::string>;
    canvas->setVisible(false);
    EXPECT_EQ(hitsAt({960, 540}), V{});
    EXPECT_TRUE(front->object().activeInHierarchy()) << "a hidden canvas's objects stay active";
    // A canvas nested in the hidden one is hidden with it.
    RectTransform& inner = rect("Inner", {400, 400});
    // Adding a canvas brings its raycaster along, which is why one can be looked up below without
    // being added.
    inner.object().add<Canvas>();
    inner.object().add<Image>();
    std::vector<RaycastResult> nested;
    inner.object().component<CanvasRaycaster>()->raycast({960, 540}, nested);
    EXPECT_TRUE(nested.empty());
    canvas->setVisible(true);
    // The list was found empty above, so the one hit counted next is Inner's own image.
    inner.object().component<CanvasRaycaster>()->raycast({960, 540}, nested);
    EXPECT_EQ(nested.size(), 1u);
    // Takes Inner out of the remaining checks, where it would cover the same area as Back.
    inner.object().setActive(false);

    auto& group = front->object().add<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(hitsAt({960, 540}), (V{"Back"}));
    group.blocksRaycasts = true;

    // A mask as small as the front image clips the back one where it reaches past it.
    RectTransform& clip = rect("Clip", {100, 100});
    // Back is moved before Front, which keeps Front the later sibling and therefore on top.
    back->object().setParent(&clip.object(), false);
    front->object().setParent(&clip.object(), false);
    clip.object().add<RectMask>();
    EXPECT_EQ(hitsAt({960, 540}), (V{"Front", "Back"}));
    // Back still reaches this point, but the mask ends at 910.
    EXPECT_EQ(hitsAt({800, 540}), V{});
    // So does it clip a canvas nested inside it.
    back->object().add<Canvas>();
    auto* nestedRays = back->object().component<CanvasRaycaster>();
    nested.clear();
    nestedRays->raycast({960, 540}, nested);
    EXPECT_EQ(nested.size(), 1u);
    nested.clear();
    // The clip lies outside the nested canvas, yet it still applies to that canvas's own
    // raycaster.
    nestedRays->raycast({800, 540}, nested);
    EXPECT_TRUE(nested.empty());
}

TEST_F(CanvasRaycastTest, ACameraCanvasFillsItsCamerasViewAndIsHitThroughIt) {
    using V = std::vector<std::string>;
    screen::setSize({1920, 1080});
    Object& eye = world.create("MenuCamera");
    // Away from the origin, so a canvas that did not follow its camera would miss the expected
    // pixels.
    eye.transform().setPosition({50, 20, -10});
    Camera& camera = eye.add<Camera>();
    camera.orthographicSize = 5.4f;
    canvas->mode = CanvasMode::Camera;
    canvas->worldCamera = &camera;
    ui().afterLateFrame();

    // The 400-unit back image, centred, lies over the same pixels as on an overlay.
    glm::vec3 corner = camera.worldToScreen(back->rectTransform().worldCorners()[0]);
    // Half of 400 units from the centre: 960 - 200 = 760 and 540 - 200 = 340.
    EXPECT_NEAR(corner.x, 760, 0.01);
    EXPECT_NEAR(corner.y, 340, 0.01);
    EXPECT_EQ(hitsAt({960, 540}), (V{"Front", "Back"}));
    EXPECT_EQ(hitsAt({800, 540}), (V{"Back"}));
    EXPECT_EQ(hitsAt({700, 540}), V{});
    std::vector<RaycastResult> out;
    canvasObject->component<CanvasRaycaster>()->raycast({960, 540}, out);
    ASSERT_FALSE(out.empty());
    // A hit carries the camera it was made through.
    EXPECT_EQ(out[0].camera.get(), &camera);
    // A canvas nested in it is seen through the same camera, though its own mode is the overlay.
    auto& nested = front->object().add<Canvas>();
    EXPECT_EQ(nested.eventCamera(), &camera);
    out.clear();
    front->object().component<CanvasRaycaster>()->raycast({960, 540}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].camera.get(), &camera);
    // With the nested canvas gone, Front belongs to the outer canvas again for the last checks.
    destroyImmediate(&nested);

    camera.setEnabled(false); // with its camera off it shows, and is hit, as an overlay
    ui().afterLateFrame();
    EXPECT_EQ(hitsAt({800, 540}), (V{"Back"}));
    EXPECT_EQ(hitsAt({700, 540}), V{});
}

} // namespace
} // namespace engine::testing
