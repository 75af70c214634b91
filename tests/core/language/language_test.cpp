/*
 * Checks how the language stored in the save slot and the one used by the localisation service are
 * kept in step. The service knows English and Czech, added by the fixture's start().
 */
#include "core/core_fixture.h"
#include "core/language/language.h"
#include "core/save/save_manager.h"

using namespace zubo;

namespace {

class LanguageTest : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        start();
    }
};

TEST_F(LanguageTest, TheFirstTextStoresTheDeviceLanguageInASlotThatHasNone) {
    // Must be read before the first Get(), since that call fills the empty slot.
    EXPECT_EQ(SaveManager::CurrentLanguage(), "");
    EXPECT_EQ(Language::Get("UI/HELLO"), "Hello");
    EXPECT_EQ(SaveManager::CurrentLanguage(), "English");
}

TEST_F(LanguageTest, AStoredLanguageIsAppliedBeforeTranslating) {
    SaveManager::setCurrentLanguage("Czech");
    EXPECT_EQ(Language::Get("UI/HELLO"), "Ahoj");
    EXPECT_EQ(Language::CurrentLaguage(), "Czech");
    EXPECT_EQ(Language::CurrentLanguageCode(), "cs");
}

TEST_F(LanguageTest, SwitchingStoresTheLanguageInTheSlotAndAnnouncesOnlyAChange) {
    std::vector<std::string> changes;
    Language::OnLanguageChanged().add([&](std::string name) { changes.push_back(name); });
    // English is already in use, so this is no change and no listener hears of it.
    Language::SwitchLanguage("English");
    EXPECT_TRUE(changes.empty());
    Language::SwitchLanguage("Czech");
    EXPECT_EQ(changes, std::vector<std::string>{"Czech"});
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech");
    // A language the service does not have leaves it as it was.
    Language::SwitchLanguage("Klingon");
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech");
}

TEST_F(LanguageTest, AnAbsentTermGivesNoText) {
    // An absent term is distinct from an empty text, so callers must check before using the
    // result.
    EXPECT_EQ(Language::Get("UI/NOT_THERE"), std::nullopt);
    EXPECT_EQ(Language::GetAllLanguages(), (std::vector<std::string>{"English", "Czech"}));
    // Both languages define both terms, yet each term is listed once.
    EXPECT_EQ(Language::GetTermsList(), (std::vector<std::string>{"TOAST/NEW_SKIN", "UI/HELLO"}));
    EXPECT_TRUE(Language::initialised());
}

} // namespace
