/*
 * Checks that a soft mask scales a graphic's alpha by its distance from the edges of an area, and
 * that the property setters report a change only when the value differs. The fixture's item is a
 * child of the area, and a frame has to run before a new position shows in the colour.
 */
#include "engine/ui/ui_fixture.h"

#include "menus/log_capture.h"
#include "menus/widgets/set_property_utility.h"
#include "menus/widgets/soft_mask.h"

namespace zubo::testing {
namespace {

class SoftMaskTest : public engine::testing::UiTest {
protected:
    SoftMaskTest() : area(rect("Area", {1000, 200})), item(rect("Item", {50, 50}, &area.object())) {
        graphic = &item.object().add<engine::Graphic>();
        graphic->colour = {1, 0.5f, 0.25f, 0.8f};
        mask = &item.object().add<SoftMask>();
        mask->set(&area);
        mask->setPadding(50, 50);
    }
    // Declared before item, since members are initialised in this order and item is made as a
    // child of area.
    engine::RectTransform& area;
    engine::RectTransform& item;
    engine::Graphic* graphic;
    SoftMask* mask;
};

TEST_F(SoftMaskTest, ItemsFadeWithinTwoPaddingsOfEitherEdge) {
    struct Case {
        float x, share;
    };
    // The area's edges are at -500 and 500 and the padding is 50, so the share rises from 0 at 450
    // to 1 at 400; 425 is halfway. Starting with a share of 0 also shows that the fade is taken
    // from the original 0.8 and not from the last faded alpha.
    for (Case c : {Case{-460, 0}, Case{-425, 0.5f}, Case{-400, 1}, Case{0, 1}, Case{400, 1}, Case{425, 0.5f},
                   Case{460, 0}, Case{900, 0}}) {
        item.setAnchoredPosition({c.x, 0});
        world.runFrames(1);
        EXPECT_NEAR(graphic->colour.a, 0.8f * c.share, 1e-5f) << c.x;
        EXPECT_EQ(glm::vec3(graphic->colour), glm::vec3(1, 0.5f, 0.25f)) << "only the alpha changes";
    }
}

TEST_F(SoftMaskTest, AMaskOutsideAnyCanvasSaysSo) {
    engine::Object& loose = world.create("Loose");
    loose.add<engine::RectTransform>();
    loose.add<engine::Graphic>();
    auto& m = loose.add<SoftMask>();
    m.set(&area);
    LogCapture log;
    world.runFrames(1);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Object Loose doesn't contain a Canvas in the hierarchy."));
}

TEST(SetPropertyUtilityTest, StoresOnlyRealChanges) {
    float f = 2;
    EXPECT_FALSE(SetPropertyUtility::SetStruct(f, 2.0f));
    EXPECT_TRUE(SetPropertyUtility::SetStruct(f, 3.0f));
    EXPECT_EQ(f, 3);
    glm::vec4 c{1, 1, 1, 1};
    EXPECT_FALSE(SetPropertyUtility::SetColor(c, {1, 1, 1, 1}));
    EXPECT_TRUE(SetPropertyUtility::SetColor(c, {1, 1, 1, 0.5f}));

    auto picture = engine::Picture::fromPixels(1, 1, {0xffffffffu});
    engine::Ref<engine::Picture> held;
    // The reference starts out null, so storing null is no change.
    EXPECT_FALSE(SetPropertyUtility::SetClass(held, static_cast<engine::Picture*>(nullptr)));
    EXPECT_TRUE(SetPropertyUtility::SetClass(held, picture.get()));
    EXPECT_FALSE(SetPropertyUtility::SetClass(held, picture.get()));
    EXPECT_EQ(held.get(), picture.get());
}

} // namespace
} // namespace zubo::testing
