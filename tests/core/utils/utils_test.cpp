/*
 * Checks small independent helpers for names, bytes, lists, callbacks and paths, and a component
 * that numbers a tree of objects. The helpers are called directly with edge cases such as empty,
 * absent and non-ASCII input, and several answer with an empty optional when there is no result.
 * Only the numbering component needs a world and a frame to do its work.
 */
#include "core/utils/array_utils.h"
#include "core/utils/auto_index_children.h"
#include "core/utils/data_utils.h"
#include "core/utils/delegate_utils.h"
#include "core/utils/file_utils.h"
#include "core/utils/string_utils.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zubo;

namespace {

TEST(StringUtilsTest, MakesNamesReadableOrFitForCode) {
    EXPECT_EQ(VX2dStringUtils::CamelCaseToReadable("loadLevelNow"), "Load Level Now");
    // Each capital starts a new word, so an abbreviation is split into single letters.
    EXPECT_EQ(VX2dStringUtils::CamelCaseToReadable("HUDText"), "H U D Text");
    // The double space survives, and é stays small because only ASCII letters are raised.
    EXPECT_EQ(VX2dStringUtils::UppercaseWords("a bc  d1 é"), "A Bc  D1 é");
    EXPECT_EQ(VX2dStringUtils::RemoveSpecialCharacters("a-b c.x_é9"), "abc.x_9");
    EXPECT_EQ(VX2dStringUtils::GetCodeFriendlyName("12 my-name"), "myname");
    // Leading digits are stripped before special characters are. Here the dash shields the 1, so
    // the result may still begin with a digit.
    EXPECT_EQ(VX2dStringUtils::GetCodeFriendlyName("-1abc"), "1abc");
    EXPECT_EQ(VX2dStringUtils::GetCodeFriendlyName(""), "");
}

TEST(DataUtilsTest, TurnsTextsIntoBytesAndJoinsArrays) {
    EXPECT_FALSE(DataUtils::GetBytes(""));
    auto bytes = DataUtils::GetBytes("Žu");
    ASSERT_TRUE(bytes);
    // Ž takes two bytes in UTF-8 and u takes one.
    EXPECT_EQ(bytes->size(), 3u);
    EXPECT_EQ(DataUtils::GetString(bytes), "Žu");
    EXPECT_FALSE(DataUtils::GetString(DataUtils::Bytes{}));
    EXPECT_EQ(DataUtils::Combine({DataUtils::Bytes{1, 2}, std::nullopt, DataUtils::Bytes{3}}),
              (DataUtils::Bytes{1, 2, 3}));
}

TEST(ArrayUtilsTest, ReplacesAListOnlyWhenItIsAbsentOrOfAnotherLength) {
    std::optional<std::vector<int>> list;
    ArrayUtils::IfNullCreateNew(list, 7, 2);
    EXPECT_EQ(list, (std::vector<int>{7, 7}));
    (*list)[0] = 1;
    // The length already matches, so the edited 1 survives. Asking for 3 entries below replaces
    // the whole list instead of extending it.
    ArrayUtils::IfNullCreateNew(list, 7, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 7}));
    ArrayUtils::IfNullCreateNew(list, 0, 3);
    EXPECT_EQ(list, (std::vector<int>{0, 0, 0}));
}

TEST(DelegateUtilsTest, KnowsACallbackByIdentity) {
    auto a = std::make_shared<std::function<void()>>([] {});
    // The copy does the same thing but lives at another address; std::function objects cannot be
    // compared with each other, so the pointer is what counts.
    auto twin = std::make_shared<std::function<void()>>(*a);
    std::vector<std::shared_ptr<std::function<void()>>> list{a};
    EXPECT_TRUE(DelegateUtils::IsRegistered(&list, a));
    EXPECT_FALSE(DelegateUtils::IsRegistered(&list, twin));
    EXPECT_FALSE(DelegateUtils::IsRegistered<std::function<void()>>(nullptr, a));
}

TEST(FileUtilsTest, CutsResourcePathsAndComparesExtensionsExactly) {
    using FileUtils::GetRelativePathToResources;
    EXPECT_EQ(GetRelativePathToResources("Assets/Art/Resources/Menu/bg.svg", false), "Menu/bg");
    EXPECT_EQ(GetRelativePathToResources("Assets/Art/Resources/Menu/bg.svg", true), "Menu/bg.svg");
    // Only the last extension is cut, so the inner .skin stays part of the name.
    EXPECT_EQ(GetRelativePathToResources("Assets/Art/Resources/Skins/tarvo.skin.json", false),
              "Skins/tarvo.skin");
    EXPECT_FALSE(GetRelativePathToResources("Assets/Art/Menu/bg.svg", false));
    EXPECT_FALSE(GetRelativePathToResources("", true));
    EXPECT_EQ(FileUtils::GetRelativePathToStreamingAssets("Assets/StreamingAssets/intro.m4v", false),
              "intro");

    EXPECT_FALSE(FileUtils::ContainsExtension("a/b.PNG", {".png"}));
    EXPECT_TRUE(FileUtils::ContainsExtension("a/b.png", {".jpg", ".png"}));
    EXPECT_FALSE(FileUtils::ContainsExtension("a/b", {".png"}));
    EXPECT_FALSE(FileUtils::ContainsExtension("a/b.png", {}));

    EXPECT_EQ(FileUtils::GetRelativePath("/data/content/scenes/a.json", "/data/content"), "scenes/a.json");
    // A path outside the base climbs out of it with "..", and the base's trailing slash makes no
    // difference.
    EXPECT_EQ(FileUtils::GetRelativePath("/data/art/b.svg", "/data/content/"), "../art/b.svg");
}

TEST(AutoIndexChildrenTest, NumbersTheTreeDepthFirstWhenItStarts) {
    engine::World world;
    world.loadSceneFromText("level", R"({"objects": [
        {"name": "Rock", "components": {"AutoIndexChildren": {"index": 3}},
         "children": [{"name": "A", "children": [{"name": "A1"}]}, {"name": "B"}]}
    ]})");
    // The numbering happens on start, which needs a frame. The root keeps its index of 3, and A's
    // subtree is counted before B, so B gets 6.
    world.runFrames(1);
    engine::Object* rock = world.findObject("Rock 3");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->child(0).name(), "A 4");
    EXPECT_EQ(rock->child(0).child(0).name(), "A1 5");
    EXPECT_EQ(rock->child(1).name(), "B 6");
}

} // namespace
