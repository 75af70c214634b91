#pragma once
// Steps through the enabled languages, wrapping at both ends; from a language that is not in the list,
// forward goes to the first and back to the last.

#include <string>
#include <vector>

namespace zubo {

struct LanguageStep {
    /// The index of `current` in `languages`, -1 when it is not there.
    static int indexOf(const std::vector<std::string>& languages, const std::string& current);
    /// The index one step (+1 or -1) from `index`.
    static int stepped(int index, int step, int count);
};

} // namespace zubo
