/*
 * Checks components that show, hide or destroy objects according to the date, platform, game type
 * or language. Each test sets that condition first and then wakes a switch, because the switch
 * acts as its holder becomes active. Cases that run in a loop make new targets each time, so no
 * result carries over.
 */
#include "core/core_fixture.h"
#include "core/save/save_manager.h"
#include "core/switches/disable_for_special_build.h"
#include "core/switches/disable_on_game_type.h"
#include "core/switches/enable_on_date.h"
#include "core/switches/enable_on_device_platform.h"

using namespace zubo;

namespace {

class SwitchesTest : public test::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        start();
    }
    void on(int year, int month, int day) { host->setDate({year, month, day}); }

    /// A switch of type T on a sleeping holder, set up by `setUp`, then woken.
    template <class T, class F> T& wakeSwitch(F setUp) {
        engine::Object& holder = world->create("Switch");
        // Asleep before the component is added, so that it doesn't act until setUp has filled in
        // its lists and flags.
        holder.setActive(false);
        T& component = holder.add<T>();
        setUp(component);
        holder.setActive(true);
        return component;
    }
    engine::Object& target(const char* name) { return world->create(name); }
};

TEST_F(SwitchesTest, TheCalendarChecksFollowTheirTables) {
    // The checks cover spans of days, not just the holiday: 15 April 2017 is the Saturday before
    // Easter and 2 April 2018 the Monday after. They answer from tables and not by calculation, so
    // 5 April 2015 and 10 April 2039 are expected to be false although both are Easter Sundays.
    struct Case {
        int year, month, day;
        bool (*check)();
        bool expected;
    } cases[] = {
        {2021, 3, 31, &SaveManager::isEaster, true},
        {2021, 4, 6, &SaveManager::isEaster, false},
        {2017, 4, 15, &SaveManager::isEaster, true},
        {2017, 3, 15, &SaveManager::isEaster, false},
        {2018, 4, 2, &SaveManager::isEaster, true},
        {2039, 4, 10, &SaveManager::isEaster, false},
        {2015, 4, 5, &SaveManager::isEaster, false},
        {2019, 12, 2, &SaveManager::isBlackFriday, true},
        {2025, 11, 28, &SaveManager::isBlackFriday, true},
        {2025, 11, 25, &SaveManager::isBlackFriday, false},
        {2029, 11, 23, &SaveManager::isBlackFriday, false},
        {2030, 11, 24, &SaveManager::isThanksGivings, true},
        {2026, 1, 18, &SaveManager::isJanuaryHoliday, true},
        {2026, 2, 14, &SaveManager::isFebruaryHoliday, true},
        {2026, 3, 17, &SaveManager::isMarchHoliday, true},
        {2026, 10, 31, &SaveManager::isHalloween, true},
        {2026, 7, 4, &SaveManager::isIndependeceDay, true},
        {2026, 7, 5, &SaveManager::isIndependeceDay, false},
    };
    for (auto& c : cases) {
        // The checks take no arguments and read the host's date, so it has to be set before the
        // call.
        on(c.year, c.month, c.day);
        EXPECT_EQ(c.check(), c.expected) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(SwitchesTest, ChristmasAndNewYearShowTheirTargetsOnTheirDaysOnly) {
    // With both flags set, either span is enough: 23 to 26 December or 30 December to 1 January.
    // The days between them, such as the 27th and 29th, must stay hidden, and the second span has
    // to hold across the change of year.
    struct Case {
        int month, day;
        bool shown;
    } cases[] = {{12, 22, false}, {12, 23, true}, {12, 26, true}, {12, 27, false}, {12, 29, false},
                 {12, 30, true},  {12, 31, true}, {1, 1, true},   {1, 2, false}};
    for (auto& c : cases) {
        on(2026, c.month, c.day);
        engine::Object& tree = target("Tree");
        wakeSwitch<EnableOnDate>([&](EnableOnDate& s) {
            s.isChristmas = s.isNewYear = true;
            s.targets = {&tree};
        });
        EXPECT_EQ(tree.activeSelf(), c.shown) << c.month << "-" << c.day;
    }
    engine::Object& hat = target("Hat");
    // No holiday is chosen, so the target is hidden. The empty entry in the list has to be passed
    // over.
    wakeSwitch<EnableOnDate>([&](EnableOnDate& s) { s.targets = {&hat, nullptr}; });
    EXPECT_FALSE(hat.activeSelf());
}

TEST_F(SwitchesTest, APlatformMaskShowsOneListAndHidesTheOther) {
    host->setPlatform(engine::Platform::Android);
    EXPECT_EQ(DevicePlatformUtils::platform(), DevicePlatform::Android);
    // The first mask contains Android among others and the second doesn't, so the two lists must
    // swap: a match shows targets and hides invertTargets.
    for (auto mask : {DevicePlatform::Android | DevicePlatform::IPhonePlayer, DevicePlatform::Switch}) {
        engine::Object& touch = target("Touch");
        engine::Object& pad = target("Pad");
        wakeSwitch<EnableOnDevicePlatform>([&](EnableOnDevicePlatform& s) {
            s.deviceMask = mask;
            s.targets = {&touch};
            s.invertTargets = {&pad};
        });
        bool android = mask != DevicePlatform::Switch;
        EXPECT_EQ(touch.activeSelf(), android);
        EXPECT_EQ(pad.activeSelf(), !android);
    }
    host->setPlatform(engine::Platform::LinuxPlayer);
    EXPECT_EQ(DevicePlatformUtils::platform(), DevicePlatform::LinuxPlayer);
    host->setPlatform(engine::Platform::Console);
    // The console host has no counterpart among the device platforms, so it must come out as
    // Unknown.
    EXPECT_EQ(DevicePlatformUtils::platform(), DevicePlatform::Unknown);
}

TEST_F(SwitchesTest, AGameTypeSwitchActsOnlyInAGameOfItsType) {
    using GameType = SceneManager::GameType;
    for (auto running : {GameType::STANDARD, GameType::CHALLENGE}) {
        SceneManager::gameType = running;
        engine::Object& timer = target("Timer");
        // Timer starts hidden and Lives shown, the opposite of what the switch would do. In a
        // STANDARD game both must stay like this, which shows that a mismatch changes nothing
        // rather than applying the reverse.
        timer.setActive(false);
        engine::Object& lives = target("Lives");
        int raised = 0;
        wakeSwitch<DisableOnGameType>([&](DisableOnGameType& s) {
            s.gameType = GameType::CHALLENGE;
            s.enableGO = {&timer};
            s.disableGO = {&lives};
            // Added during set-up because the event is raised while the holder wakes; a listener
            // added afterwards would miss it.
            s.OnActivate.add([&] { ++raised; });
        });
        bool challenge = running == GameType::CHALLENGE;
        EXPECT_EQ(timer.activeSelf(), challenge);
        EXPECT_EQ(lives.activeSelf(), !challenge);
        EXPECT_EQ(raised, challenge ? 1 : 0);
    }
}

TEST_F(SwitchesTest, TheSpecialBuildSwitchKeepsTheObjectsOfTheLanguageInUse) {
    // The language is registered first so that it can be chosen by name in the loop.
    localisation().addTerms("Japanese", "ja", {});
    for (bool japanese : {true, false}) {
        localisation().setLanguage(japanese ? "Japanese" : "English");
        engine::Object& worldWide = target("WorldWide");
        engine::Object& chinese = target("Chinese");
        engine::Object& japaneseLogo = target("Japanese");
        wakeSwitch<DisableForSpecialBuild>([&](DisableForSpecialBuild& s) {
            s.m_WorldWideBuildObject = &worldWide;
            s.m_ChineBuildObject = &chinese;
            s.m_JapaneseObject = &japaneseLogo;
        });
        // The switch destroys what it doesn't keep instead of hiding it, hence alive() and not
        // activeSelf(). The Chinese object goes in both passes, while the other two take turns:
        // Japanese keeps its own logo and English the worldwide one.
        EXPECT_FALSE(chinese.alive());
        EXPECT_EQ(worldWide.alive(), !japanese);
        EXPECT_EQ(japaneseLogo.alive(), japanese);
    }
}

} // namespace
