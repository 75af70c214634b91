/*
 * Shows that PlayerCursor::LoadPointer() leaves the world with a custom mouse source that reads
 * PlayerCursor's shared values live, so no frame has to run between setting a value and checking
 * it.
 */
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "hero/input/player_cursor.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerCursorSource, ThePointerStandsInForTheMouseOnlyWhileItShows) {
    auto resources =
        std::make_shared<engine::Resources>(std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content");
    engine::registerRenderAssets(*resources);
    engine::World world({resources, nullptr});
    engine::installInput(world);
    zubo::PlayerCursor::LoadPointer();
    engine::CustomMouseInputSource* source = world.module<engine::PointerEvents>().customMouseSource();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->active());
    zubo::PlayerCursor::active = true;
    zubo::PlayerCursor::position = glm::vec2(320, 200);
    zubo::PlayerCursor::cursorDown = true;
    EXPECT_TRUE(source->active());
    EXPECT_EQ(source->position(), glm::vec2(320, 200));
    EXPECT_TRUE(source->buttonHeld(0));
    // cursorDown counts as button 0 only; button 1 stays up even while the cursor is pressed.
    EXPECT_FALSE(source->buttonHeld(1));
}

} // namespace
