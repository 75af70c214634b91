#pragma once
// The kinds of message box: its own header, so that screens can ask for a box without the box's class.

#include <array>
#include <string_view>
#include <utility>

namespace zubo {

enum class DIALOG_TYPE { OK_CANCEL = 0, OK = 1, PROGRESS = 2 };

inline auto enumNames(DIALOG_TYPE) {
    return std::array<std::pair<std::string_view, DIALOG_TYPE>, 3>{{{"OK_CANCEL", DIALOG_TYPE::OK_CANCEL},
                                                                    {"OK", DIALOG_TYPE::OK},
                                                                    {"PROGRESS", DIALOG_TYPE::PROGRESS}}};
}

} // namespace zubo
