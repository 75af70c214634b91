/*
 * Plays levels with draggable platforms and checks where they end up and which events they raise.
 * Small JSON builders describe a crate and its slots; the fixture's level() loads them beside a
 * ground and the hero, and press, moveTo, release and run then drive the world frame by frame.
 * Results are read from the live components: position from CorePlatform, hold state from
 * DragPlatform, slot links from both the droppable and its slot. A component reference belongs to
 * the scene it was looked up in, so a test that loads two levels unloads the first, destroys the
 * hero and looks everything up again.
 */
#include "level/touch/touch_fixture.h"

#include "core/scene/scene_manager.h"
#include "hero/input/zbo_input.h"
#include "level/platforms/core_platform.h"
#include "level/touch/drag_and_drop_platform.h"
#include "level/touch/drag_platform.h"
#include "level/touch/drop_slot.h"
#include "level/touch/droppable.h"

#include <glm/geometric.hpp>

namespace touch_test {
namespace {

/// A crate on the platforms' layer, pulled hard toward the pointer; `extra` adds its own components.
std::string crate(glm::vec2 at, const std::string& drag = "", const std::string& extra = "") {
    // Doubled braces are literal braces to fmt. `drag` lands inside the DragPlatform object and
    // `extra` after it, among the components, so a non-empty value must begin with a comma, as in
    // `, "droppable": "."`.
    return fmt::format(R"({{"name": "Crate", "layer": "Platforms", "position": [{}, {}], "components": {{
        "Body": {{"kind": "Kinematic", "interpolation": "Interpolate"}}, "BoxCollider": {{"size": [1.6, 0.6]}},
        "CorePlatform": {{}},
        "DragPlatform": {{"platform": ".", "force": [20, 20], "clampForce": 4, "gravityScale": 0{}}}{}}}}})",
                       at.x, at.y, drag, extra);
}

class DraggedObjectsTest : public TouchObjectsTest {
protected:
    // Both counters live in the fixture and outlast a scene, so a test that loops over several
    // levels has to zero them itself.
    int drags = 0, dragEnds = 0;
    // Call it after level(), once per loaded crate, because the handlers hang on the crate found
    // at that moment.
    void watchDrag() {
        auto& d = get<DragPlatform>("Crate");
        d.onDrag.add([this] { ++drags; });
        d.onDragEnd.add([this] { ++dragEnds; });
    }
    glm::vec2 cratePosition() { return get<CorePlatform>("Crate").position(); }
};

TEST_F(DraggedObjectsTest, ACrateFollowsTheMouseAFingerAndTheGamepadPointerAndStopsWhenLetGo) {
    for (Pointer kind : allPointers) {
        SCOPED_TRACE(name(kind));
        level(crate({0, 1.5f}));
        watchDrag();
        press(kind, {0, 1.5f});
        moveTo(kind, {2, 2.5f});
        run(1.2f);
        // The crate is pulled by a force and arrives over time, which is why 1.2 seconds pass
        // before its distance to the pointer is measured.
        EXPECT_NEAR(glm::distance(cratePosition(), glm::vec2(2, 2.5f)), 0, 0.05f);
        release(kind);
        // Taken after the release frame, so the half second that follows shows just the drift left
        // once nobody pulls.
        glm::vec2 letGo = cratePosition();
        run(0.5f);
        EXPECT_NEAR(glm::distance(cratePosition(), letGo), 0, 0.05f) << "stops when let go";
        EXPECT_EQ(drags, 1);
        EXPECT_EQ(dragEnds, 1);
        drags = dragEnds = 0;
        // The next pass loads the same object names into the same world, so the scene and the
        // hero, who is instantiated apart from it, are both removed first.
        world->unloadSceneAsync(world->activeScene());
        destroy(&zubo->object());
        frames(2);
    }
}

TEST_F(DraggedObjectsTest, ZuboRidesADraggedCrateWithoutSliding) {
    // The crate is 0.6 tall with its centre at 0.3, so its top is at 0.6 and he starts a hair
    // above it.
    level(crate({0, 0.3f}), {0, 0.601f});
    run(0.5f);
    ASSERT_TRUE(get<CorePlatform>("Crate").occupied());
    // Measured once he has settled; the ride passes if this sideways offset is the same within
    // 0.05 at the end.
    float onCrate = zubo->position().x - cratePosition().x;
    // The camera follows him, so the world point under the held mouse runs on ahead: a long ride.
    press(Pointer::Mouse, {0, 0.3f});
    // moveTo turns its goal into a screen point once, before the first step. As the camera moves
    // on, that fixed screen point means a place further right, hence a crate that ends beyond x =
    // 2.
    moveTo(Pointer::Mouse, {2, 0.8f}, 30);
    run(1);
    release(Pointer::Mouse);
    run(0.3f);
    EXPECT_GT(cratePosition().x, 2);
    EXPECT_NEAR(zubo->position().x - cratePosition().x, onCrate, 0.05f) << "carried, not left behind";
    EXPECT_NEAR(zubo->position().y - (cratePosition().y + 0.3f), 0, 0.05f) << "still standing on it";
}

TEST_F(DraggedObjectsTest, TheHoldingPointerAloneMovesItAndItsReleaseIsTakenEvenWhenNoLongerMoveable) {
    level(crate({0, 1.5f}));
    watchDrag();
    auto& d = get<DragPlatform>("Crate");
    press(Pointer::Mouse, {0, 1.5f});
    moveTo(Pointer::Mouse, {1, 1.5f});
    ASSERT_TRUE(d.held());
    int holder = d.pointerId;
    // Switched off in mid-drag: the release must still clear the hold, or the crate would stay
    // bound to a pointer that has gone.
    d.moveable = false;
    release(Pointer::Mouse);
    EXPECT_FALSE(d.held()) << "let go, though it stopped being moveable";
    EXPECT_EQ(dragEnds, 1);
    d.moveable = true;

    // The first drag has moved the crate, so it is grabbed where it is now and not at its starting
    // place.
    press(Pointer::Mouse, cratePosition());
    moveTo(Pointer::Mouse, cratePosition() + glm::vec2(1, 0));
    EXPECT_EQ(d.pointerId, holder);
    // The button is still down here. Ending the hold in code must also make the crate deaf to the
    // rest of this press.
    d.StopDrag();
    run(0.5f);
    EXPECT_LT(cratePosition().x, 1.8f) << "the rest of that drag is ignored";
    // The count stays at the 1 from the first drag: neither StopDrag nor this late release of a
    // crate no longer held adds to it.
    release(Pointer::Mouse);
    EXPECT_EQ(dragEnds, 1) << "StopDrag raises no end";
}

TEST_F(DraggedObjectsTest, OnATouchScreenThePulledToPointIsShiftedByTheOffsetButNotForAGamepadSource) {
    // One unit up at this camera's scale (18 pixels a unit).
    level(crate({0, 1.5f}, R"(, "useDragOffsetOnMobile": true, "dragOffset": [0, 18])"));
    // The offset is given in pixels, so the expected shift of one unit holds only while 18 pixels
    // make a unit; this stops the test early if the camera's scale changes.
    ASSERT_NEAR(screenOf({0, 1}).y - screenOf({0, 0}).y, 18, 0.01f);
    for (auto [source, shift] :
         {std::pair{ZBOInputType::TOUCH, 1.0f}, std::pair{ZBOInputType::GAME_PAD, 0.0f}}) {
        SCOPED_TRACE(shift);
        // The hero's input source of that kind takes over.
        auto& input = world->create("Input").add<ZBOInput>();
        // Set before the event is raised, so that its listeners find the right kind. A finger does
        // the dragging in both passes; just the hero's input type differs.
        input.inputType = source;
        SceneManager::OnInputEnabled().raise(zubo, &input);
        // Read anew in each pass, since the level is not reloaded: the first pass goes from (0,
        // 1.5) to about (1, 2.5), and the second starts there and ends near (2, 2.5).
        glm::vec2 from = cratePosition();
        press(Pointer::Finger, from);
        moveTo(Pointer::Finger, from + glm::vec2(1, 0));
        run(1);
        EXPECT_NEAR(glm::distance(cratePosition(), from + glm::vec2(1, shift)), 0, 0.05f);
        release(Pointer::Finger);
    }
}

/// Two slots 0.1 apart, and the crate snapping into them.
std::string slots() {
    // There is no trailing comma; the caller adds one before the next object.
    return R"({"name": "SlotA", "position": [3, 1.5], "components": {"DropSlot": {}}},
              {"name": "SlotB", "position": [3.1, 1.5], "components": {"DropSlot": {}}})";
}

TEST_F(DraggedObjectsTest, ADroppableSnapsIntoTheFirstFreeSlotInReachAndStaysUntilTheFingerLeavesIt) {
    level(slots() + ", " +
          crate({0, 1.5f}, R"(, "droppable": ".")", R"(, "Droppable": {"dropSlots": ["/SlotA", "/SlotB"]})"));
    auto& droppable = get<Droppable>("Crate");
    int dropped = 0, taken = 0;
    droppable.onDropped.add([&] { ++dropped; });
    droppable.onTaken.add([&] { ++taken; });
    press(Pointer::Finger, {0, 1.5f});
    moveTo(Pointer::Finger, {2.7f, 1.5f}, 20);
    EXPECT_EQ(dropped, 0) << "0.3 from the slot";
    // At 2.85 the finger is 0.15 from SlotA and 0.25 from SlotB. The stop at 2.7 was 0.3 from
    // SlotA, so the reach lies between 0.15 and 0.3.
    moveTo(Pointer::Finger, {2.85f, 1.5f});
    run(0.5f);
    EXPECT_EQ(dropped, 1) << "0.15 from the slot, once, though its own place lagged while it snapped";
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(droppable.dropSlot.get(), &get<DropSlot>("SlotA"));
    // The link is kept on both sides, the droppable's slot and the slot's droppable, and a drop or
    // a take has to change the two together.
    EXPECT_EQ(get<DropSlot>("SlotA").filledDroppable.get(), &droppable);
    EXPECT_FALSE(get<DropSlot>("SlotB").filledDroppable);
    EXPECT_NEAR(glm::distance(cratePosition(), glm::vec2(3, 1.5f)), 0, 0.01f);

    // Now 0.15 from SlotA but 0.05 from SlotB: a nearer free slot does not draw it out of the one
    // it fills.
    moveTo(Pointer::Finger, {3.15f, 1.5f});
    run(0.3f);
    EXPECT_EQ(taken, 0) << "within the tolerance of its slot the finger does not pull it";
    EXPECT_NEAR(glm::distance(cratePosition(), glm::vec2(3, 1.5f)), 0, 0.01f);
    moveTo(Pointer::Finger, {3, 2.5f});
    run(0.5f);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(get<DropSlot>("SlotA").filledDroppable);
    EXPECT_GT(cratePosition().y, 2);
    release(Pointer::Finger);
}

TEST_F(DraggedObjectsTest, AFilledSlotIsPassedByAndABlockedDroppableNeitherDropsNorIsTakenByItself) {
    level(slots() + ", " +
          crate({0, 1.5f}, R"(, "droppable": ".")",
                R"(, "Droppable": {"dropSlots": ["/SlotA", "/SlotB"], "blockDropOnAwake": true})"));
    auto& droppable = get<Droppable>("Crate");
    get<DropSlot>("SlotA").filledDroppable = &droppable; // as if another object filled it
    press(Pointer::Mouse, {0, 1.5f});
    // Halfway between the slots, 0.05 from either, so distance does not decide: SlotA counts as
    // filled, which leaves SlotB.
    moveTo(Pointer::Mouse, {3.05f, 1.5f}, 20);
    run(0.5f);
    EXPECT_FALSE(droppable.dropSlot) << "blocked";
    // Lifting the block is enough; the finger need not move again for the drop to happen.
    droppable.BlockDrop(false);
    run(0.5f);
    EXPECT_EQ(droppable.dropSlot.get(), &get<DropSlot>("SlotB"));
    release(Pointer::Mouse);

    // Nothing holds it now: only its own place can take it out.
    int taken = 0;
    droppable.onTaken.add([&] { ++taken; });
    droppable.BlockDrop(true);
    // About 1.5 units from SlotB, far out of reach, yet the block holds the link until it is
    // lifted.
    get<CorePlatform>("Crate").Teleport({3, 3});
    run(0.3f);
    EXPECT_EQ(droppable.dropSlot.get(), &get<DropSlot>("SlotB")) << "not taken while blocked";
    droppable.BlockDrop(false);
    frames(2);
    // Taken, and at once dropped again: out of a slot it goes by the last point of the finger.
    EXPECT_EQ(taken, 1);
}

/// The older drag-and-drop crate with one slot at (3, 1.5).
std::string dragAndDrop(const char* slotList) {
    // `slotList` is pasted in as a raw JSON array. The Slot object is in the level even when the
    // list is empty.
    return fmt::format(R"({{"name": "Slot", "position": [3, 1.5], "components": {{"DragAndDropSlot": {{}}}}}},
        {{"name": "Crate", "layer": "Platforms", "position": [0, 1.5], "components": {{
            "Body": {{"kind": "Kinematic"}}, "BoxCollider": {{"size": [1.6, 0.6]}}, "CorePlatform": {{}},
            "DragAndDropPlatform": {{"platform": ".", "force": [20, 20], "clampForce": 4, "gravityScale": 0,
                                     "dropSlots": {}}}}}}})",
                       slotList);
}

TEST_F(DraggedObjectsTest, TheOlderDragAndDropCrateWaitsItsGuardTimeBetweenDropAndTake) {
    level(dragAndDrop(R"(["/Slot"])"));
    auto& crate = get<DragAndDropPlatform>("Crate");
    // The guard time, in seconds. The short moves after the drop stay well under it, while the
    // runs of 0.2 and 0.8 seconds plus the frames of those moves go past it.
    crate.minDragAndDropTime = 1;
    int dropped = 0, taken = 0;
    crate.onDropped.add([&] { ++dropped; });
    crate.onTaken.add([&] { ++taken; });
    press(Pointer::Mouse, {0, 1.5f});
    moveTo(Pointer::Mouse, {2.95f, 1.5f}, 20);
    ASSERT_EQ(dropped, 1);
    run(0.2f); // snapped in
    // On a desktop a crate dropped during this drag stays in until the drag ends.
    moveTo(Pointer::Mouse, {3, 2.5f}, 2);
    EXPECT_EQ(taken, 0);
    release(Pointer::Mouse);
    press(Pointer::Mouse, {3, 1.5f});
    moveTo(Pointer::Mouse, {3, 3}, 2);
    ASSERT_TRUE(crate.held());
    EXPECT_EQ(taken, 0) << "too soon after the drop";
    // The pointer waits 1.5 units above the slot, so once the guard time is over the crate is
    // taken and does not drop back in.
    run(0.8f);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(dropped, 1);
    release(Pointer::Mouse);
}

TEST_F(DraggedObjectsTest, WithAGamepadOnAPhoneTheOlderCrateStaysInTheSlotItWasDroppedInUntilLetGo) {
    // Set before the level loads, so that its objects start on the phone platform.
    static_cast<FakeHost&>(world->host()).setPlatform(Platform::Android);
    level(dragAndDrop(R"(["/Slot"])"));
    auto& crate = get<DragAndDropPlatform>("Crate");
    press(Pointer::Gamepad, {0, 1.5f});
    moveTo(Pointer::Gamepad, {2.95f, 1.5f}, 10);
    frames(2);
    ASSERT_TRUE(crate.dropSlot);
    moveTo(Pointer::Gamepad, {3, 3}, 4);
    run(0.5f);
    EXPECT_TRUE(crate.dropSlot) << "dropped during this drag";
    release(Pointer::Gamepad);
    EXPECT_TRUE(crate.dropSlot);
}

TEST_F(DraggedObjectsTest, AnOlderCrateWithoutSlotsDoesNotFollowTheFinger) {
    // The slot exists in the scene but is not in the crate's list, and the list is what counts:
    // the crate stays at (0, 1.5).
    level(dragAndDrop("[]"));
    press(Pointer::Finger, {0, 1.5f});
    moveTo(Pointer::Finger, {2, 2.5f});
    run(0.5f);
    EXPECT_NEAR(glm::distance(get<CorePlatform>("Crate").position(), glm::vec2(0, 1.5f)), 0, 1e-3f);
    release(Pointer::Finger);
}

TEST_F(DraggedObjectsTest, ADropIntoNoSlotIsReported) {
    level(crate({0, 1.5f}, R"(, "droppable": ".")", R"(, "Droppable": {})"));
    EXPECT_THROW(get<Droppable>("Crate").Drop(nullptr), engine::MissingReference);
    // Both levels name their object "Crate", so the first has to go before the second is looked up
    // by that name.
    world->unloadSceneAsync(world->activeScene());
    destroy(&zubo->object());
    frames(2);
    level(dragAndDrop(R"(["/Slot"])"));
    EXPECT_THROW(get<DragAndDropPlatform>("Crate").Drop(nullptr), engine::MissingReference);
}

} // namespace
} // namespace touch_test
