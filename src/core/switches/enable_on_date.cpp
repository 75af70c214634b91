/*
 * Decides once, on waking, whether the day matches a ticked holiday, and sets every present target
 * on or off to suit. The day tests come from SaveManager; this component holds just the ticks. A
 * date that changes while the scene runs has no effect until wake runs again.
 */
#include "core/switches/enable_on_date.h"

#include "core/save/save_manager.h"

namespace zubo {

bool EnableOnDate::today() const {
    bool match = false;
    // The tick is tested before the date, and after the first match no further date is asked for.
    // With just isEaster ticked, a day that is only Halloween gives false; with nothing ticked the
    // result is false on any day.
    match = match || (isJanuaryHoliday && SaveManager::isJanuaryHoliday());
    match = match || (isFebruaryHoliday && SaveManager::isFebruaryHoliday());
    match = match || (isMarchHoliday && SaveManager::isMarchHoliday());
    match = match || (isEaster && SaveManager::isEaster());
    match = match || (isHalloween && SaveManager::isHalloween());
    match = match || (isThanksGivings && SaveManager::isThanksGivings());
    match = match || (isIndependeceDay && SaveManager::isIndependeceDay());
    match = match || (isBlackFriday && SaveManager::isBlackFriday());
    match = match || (isChristmas && SaveManager::isChristmas());
    match = match || (isNewYear && SaveManager::isNewYear());
    return match;
}

void EnableOnDate::wake() {
    bool on = today();
    for (auto& target : targets)
        if (target) target->setActive(on);
}

} // namespace zubo

ENGINE_TYPE(zubo::EnableOnDate, engine::Component) {
    using zubo::EnableOnDate;
    type.field("isJanuaryHoliday", &EnableOnDate::isJanuaryHoliday);
    type.field("isFebruaryHoliday", &EnableOnDate::isFebruaryHoliday);
    type.field("isMarchHoliday", &EnableOnDate::isMarchHoliday);
    type.field("isEaster", &EnableOnDate::isEaster);
    type.field("isHalloween", &EnableOnDate::isHalloween);
    type.field("isThanksGivings", &EnableOnDate::isThanksGivings);
    type.field("isIndependeceDay", &EnableOnDate::isIndependeceDay);
    type.field("isBlackFriday", &EnableOnDate::isBlackFriday);
    type.field("isChristmas", &EnableOnDate::isChristmas);
    type.field("isNewYear", &EnableOnDate::isNewYear);
    type.field("targets", &EnableOnDate::targets);
}
