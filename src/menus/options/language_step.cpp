/*
 * Finds a position in a list and moves it round in a circle, holding no state.
 */
#include "menus/options/language_step.h"

#include <algorithm>

namespace zubo {

int LanguageStep::indexOf(const std::vector<std::string>& languages, const std::string& current) {
    auto it = std::find(languages.begin(), languages.end(), current);
    return it == languages.end() ? -1 : int(it - languages.begin());
}

int LanguageStep::stepped(int index, int step, int count) {
    if (count <= 0) return -1;
    int next = index + step;
    // With 3 languages, 2 + 1 wraps to 0 and 0 - 1 to 2; from -1, back gives -2 and so also 2.
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

} // namespace zubo
