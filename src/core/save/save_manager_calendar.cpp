// The calendar checks behind the seasonal switches, on the device's local date.

#include "core/save/save_manager.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>

namespace zubo {

namespace {

// A date without its year, ordered by month and then day: March 28 comes before April 2 although
// 28 is greater than 2. A range that runs over the turn of the year cannot be expressed with it.
struct Day {
    int month, day;
    friend bool operator<=(Day a, Day b) {
        return a.month < b.month || (a.month == b.month && a.day <= b.day);
    }
    friend bool operator==(Day a, Day b) { return a.month == b.month && a.day == b.day; }
};

// Both ends belong to the holiday.
struct EasterWindow {
    int year;
    Day first, last;
};

// The Easter holidays as the game celebrates them; other years have none.
constexpr std::array<EasterWindow, 23> easter{{
    {2016, {3, 21}, {3, 28}}, {2017, {4, 10}, {4, 17}}, {2018, {3, 26}, {4, 2}},  {2019, {4, 15}, {4, 22}},
    {2020, {4, 6}, {4, 13}},  {2021, {3, 29}, {4, 5}},  {2022, {4, 11}, {4, 18}}, {2023, {4, 3}, {4, 10}},
    {2024, {3, 25}, {4, 1}},  {2025, {4, 14}, {4, 21}}, {2026, {3, 30}, {4, 6}},  {2027, {3, 22}, {3, 29}},
    {2028, {4, 10}, {4, 17}}, {2029, {3, 26}, {4, 2}},  {2030, {4, 15}, {4, 22}}, {2031, {4, 7}, {4, 14}},
    {2032, {3, 22}, {3, 29}}, {2033, {4, 11}, {4, 18}}, {2034, {4, 3}, {4, 10}},  {2035, {3, 19}, {3, 26}},
    {2036, {4, 7}, {4, 14}},  {2037, {3, 30}, {4, 6}},  {2038, {4, 19}, {4, 26}},
}};

// One entry is one day, so a year with two sale days appears twice.
struct BlackFriday {
    int year;
    Day day;
};

// Some years the sale runs on the Monday after as well.
constexpr std::array<BlackFriday, 18> blackFriday{{
    {2016, {11, 25}},
    {2016, {11, 28}},
    {2017, {11, 24}},
    {2017, {11, 27}},
    {2018, {11, 23}},
    {2018, {11, 26}},
    {2019, {11, 29}},
    {2019, {12, 2}},
    {2020, {11, 27}},
    {2020, {11, 30}},
    {2021, {11, 26}},
    {2022, {11, 25}},
    {2023, {11, 24}},
    {2024, {11, 29}},
    {2025, {11, 28}},
    {2026, {11, 27}},
    {2027, {11, 26}},
    {2028, {11, 24}},
}};

// Asked anew on each check, so a switch can change its answer while the game runs.
engine::LocalDate today() {
    return engine::world().host().localDate();
}

bool isDay(int month, int day) {
    auto d = today();
    return d.month == month && d.day == day;
}

// Matches the listed days only, not the span between them.
bool inDecember(std::initializer_list<int> days) {
    auto d = today();
    return d.month == 12 && std::find(days.begin(), days.end(), d.day) != days.end();
}

} // namespace

bool SaveManager::isJanuaryHoliday() {
    return isDay(1, 18);
}
bool SaveManager::isFebruaryHoliday() {
    return isDay(2, 14);
}
bool SaveManager::isMarchHoliday() {
    return isDay(3, 17);
}
bool SaveManager::isEaster() {
    auto d = today();
    Day day{d.month, d.day};
    return std::any_of(easter.begin(), easter.end(), [&](const EasterWindow& w) {
        // The year has to match as well, since the days carry none. For March 30, 2018 the window
        // is March 26 to April 2: 26 <= 30 within March, and March comes before April, so it is
        // Easter.
        return w.year == d.year && w.first <= day && day <= w.last;
    });
}
bool SaveManager::isHalloween() {
    return isDay(10, 31);
}
bool SaveManager::isThanksGivings() {
    return isDay(11, 24);
}
bool SaveManager::isIndependeceDay() {
    return isDay(7, 4);
}
bool SaveManager::isBlackFriday() {
    auto d = today();
    Day day{d.month, d.day};
    return std::any_of(blackFriday.begin(), blackFriday.end(),
                       [&](const BlackFriday& b) { return b.year == d.year && b.day == day; });
}
bool SaveManager::isChristmas() {
    return inDecember({23, 24, 25, 26});
}
bool SaveManager::isNewYear() {
    // The holiday crosses the year's end, so it takes two checks: December 30 and 31, then January
    // 1.
    return inDecember({30, 31}) || isDay(1, 1);
}

} // namespace zubo
