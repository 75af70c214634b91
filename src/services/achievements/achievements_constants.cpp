/*
 * Looks an id up by exact comparison, from the front of `array`.
 */
#include "services/achievements/achievements_constants.h"

#include <algorithm>

namespace zubo {

int AchievementsConstants::GetIndex(std::string_view name) {
    // `FORESTFINISHED` gives 0 and `MARSCLEARED` gives 56.
    auto it = std::find(array.begin(), array.end(), name);
    return it == array.end() ? -1 : int(it - array.begin());
}

} // namespace zubo
