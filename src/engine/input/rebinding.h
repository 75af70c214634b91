#pragma once
// One change a player made to what content binds an action to; the input module keeps and stores them.

#include <string>

namespace engine {

/// A player's change to one side of an action: its first key, or its first gamepad button, is now `name`
/// (a key name as in content, "Space", or a gamepad button name, "a").
struct Rebinding {
    std::string action;
    bool negative = false;
    bool gamepad = false;
    std::string name;
    bool operator==(const Rebinding&) const = default;
};

} // namespace engine
