/*
 * Turns a description of bindings into named actions and computes their values from the state of
 * the devices. `load` fills `actions_`, an index by name, and `loaded_`, a copy of the bindings as
 * loaded. `rebind` changes only `actions_`, so the changes can be listed or undone by comparing
 * the two lists position by position; they must keep the same order. For each frame, `beginFrame`
 * clears the down and up flags, and `refresh` evaluates every action afresh.
 */
#include "engine/input/action_map.h"

#include "engine/base/value.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A stick or trigger bound to a button-like action is held past this much of its travel.
constexpr float axisPressPoint = 0.5f;

using ErrorSink = std::function<void(std::string, std::string)>;

/// Reads a list of device names into codes; `lookup` gives `invalid` for a name it does not know.
template <class Code, class Lookup>
void readNames(const Value& v, std::vector<Code>& out, Lookup lookup, Code invalid, const char* what,
               const std::string& where, const ErrorSink& error) {
    if (!v.isList()) return error(where, "expected a list of names");
    for (const Value& item : v.asList()) {
        if (!item.isString()) {
            error(where, "expected a name, found " + std::string(Value::kindName(item.kind())));
            // A bad item is reported and skipped while the rest of the list still counts:
            // ["Space", 3] binds Space and reports one error.
            continue;
        }
        Code code = lookup(item.asString().c_str());
        if (code == invalid) {
            error(where, "unknown " + std::string(what) + " \"" + item.asString() + "\"");
            continue;
        }
        out.push_back(code);
    }
}

void readMouseButtons(const Value& v, std::vector<int>& out, const std::string& where,
                      const ErrorSink& error) {
    if (!v.isList()) return error(where, "expected a list of mouse buttons (0 left, 1 right, 2 middle)");
    for (const Value& item : v.asList()) {
        // The range matters beyond the message: `evaluate` uses the number as an index into the
        // mouse state.
        if (!item.isNumber() || item.asInt() < 0 || item.asInt() > 2) {
            error(where, "a mouse button is 0 (left), 1 (right) or 2 (middle)");
            continue;
        }
        out.push_back(int(item.asInt()));
    }
}

void readAction(Action& a, const Value& descriptor, const ErrorSink& error) {
    for (const auto& [field, v] : descriptor.asMembers()) {
        // Errors name their place as action and field, for example "jump.keys".
        std::string where = a.name + "." + field;
        if (field == "keys")
            readNames(v, a.keys, SDL_GetScancodeFromName, SDL_SCANCODE_UNKNOWN, "key", where, error);
        else if (field == "negativeKeys")
            readNames(v, a.negativeKeys, SDL_GetScancodeFromName, SDL_SCANCODE_UNKNOWN, "key", where, error);
        else if (field == "buttons")
            readNames(v, a.buttons, SDL_GameControllerGetButtonFromString, SDL_CONTROLLER_BUTTON_INVALID,
                      "gamepad button", where, error);
        else if (field == "negativeButtons")
            readNames(v, a.negativeButtons, SDL_GameControllerGetButtonFromString,
                      SDL_CONTROLLER_BUTTON_INVALID, "gamepad button", where, error);
        else if (field == "axes")
            readNames(v, a.axes, SDL_GameControllerGetAxisFromString, SDL_CONTROLLER_AXIS_INVALID,
                      "gamepad axis", where, error);
        else if (field == "mouse")
            readMouseButtons(v, a.mouseButtons, where, error);
        else if (field == "deadZone") {
            // A dead zone of 1 would make `applyDeadZone` divide by zero. A refused value leaves
            // the action's default in force.
            if (!v.isNumber() || v.asNumber() < 0 || v.asNumber() >= 1)
                error(where, "expected a number from 0 up to (not including) 1");
            else
                a.deadZone = float(v.asNumber());
        } else {
            error(where, "unknown field");
        }
    }
}

bool anyKey(const std::vector<SDL_Scancode>& keys, const DeviceState& d) {
    return std::any_of(keys.begin(), keys.end(), [&](SDL_Scancode k) { return d.keys[k]; });
}

// Every connected pad counts, so a button held on one of them is enough.
bool anyButton(const std::vector<SDL_GameControllerButton>& buttons, const DeviceState& d) {
    for (const auto& pad : d.pads)
        for (auto b : buttons)
            if (pad.buttons[b]) return true;
    return false;
}

/// The stick or trigger that is pushed furthest, after the dead zone.
float strongestAxis(const Action& a, const DeviceState& d) {
    // Magnitudes are compared but the sign is kept: -0.8 beats 0.5 and is returned as -0.8. On a
    // tie the first one found stays.
    float best = 0;
    for (const auto& pad : d.pads)
        for (auto axis : a.axes) {
            float v = applyDeadZone(pad.axes[axis], a.deadZone);
            if (std::abs(v) > std::abs(best)) best = v;
        }
    return best;
}

void evaluate(Action& a, const DeviceState& d) {
    bool mouse = std::any_of(a.mouseButtons.begin(), a.mouseButtons.end(), [&](int b) { return d.mouse[b]; });
    bool positive = anyKey(a.keys, d) || anyButton(a.buttons, d) || mouse;
    bool negative = anyKey(a.negativeKeys, d) || anyButton(a.negativeButtons, d);
    float analog = strongestAxis(a, d);
    // Opposite keys held together cancel out: 1 - 1 is 0.
    float digital = float(positive) - float(negative);
    // The larger push wins instead of the two being added, so the value stays within -1 to 1. A
    // held key gives 1 even with the stick at 0.3; with both opposite keys held, the stick's 0.3
    // comes through.
    a.value = std::abs(analog) > std::abs(digital) ? analog : digital;
    // The two sides are set independently of `value`, so both can be held while it is 0. The press
    // point applies after the dead zone: with a dead zone of 0.2, the raw reading must pass about
    // 0.6, since (0.6 - 0.2) / 0.8 is 0.5.
    a.positive.set(positive || analog > axisPressPoint);
    a.negative.set(negative || analog < -axisPressPoint);
}

} // namespace

float applyDeadZone(float value, float deadZone) {
    float magnitude = std::abs(value);
    if (magnitude <= deadZone) return 0;
    // The travel beyond the dead zone is stretched over the full range, so the value rises from 0
    // at its edge instead of jumping. The cap holds readings slightly over 1. `deadZone` must be
    // below 1.
    float stretched = std::min((magnitude - deadZone) / (1 - deadZone), 1.0f);
    return value < 0 ? -stretched : stretched;
}

void ActionMap::load(const Value& bindings, const ErrorSink& error) {
    actions_.clear();
    byName_.clear();
    // The map is left empty. `loaded_` keeps its former contents, but the loops over both lists
    // are bounded by `actions_`.
    if (!bindings.isMembers()) return error("", "expected an object with one member per action");
    for (const auto& [name, descriptor] : bindings.asMembers()) {
        // The first binding of a name is kept and later ones are dropped.
        if (byName_.count(name)) {
            error(name, "the action is bound twice");
            continue;
        }
        if (!descriptor.isMembers()) {
            error(name, "expected an object of bindings");
            continue;
        }
        Action a;
        a.name = name;
        readAction(a, descriptor, error);
        // The size before the push is the position the action will take. Positions stay valid when
        // the vector grows, which pointers would not.
        byName_.emplace(name, actions_.size());
        actions_.push_back(std::move(a));
    }
    loaded_ = actions_;
}

// The pointer refers into `actions_`: `rebind` edits the action in place and leaves it valid, but
// the next `load` does not.
const Action* ActionMap::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &actions_[it->second];
}

namespace {

std::string keyName(SDL_Scancode code) {
    return SDL_GetScancodeName(code);
}

std::string buttonName(SDL_GameControllerButton button) {
    const char* name = SDL_GameControllerGetStringForButton(button);
    // SDL returns null for a button it has no name for, and a string must not be built from null.
    return name ? name : "";
}

template <class Code> std::string firstName(const std::vector<Code>& codes, std::string (*name)(Code)) {
    return codes.empty() ? std::string() : name(codes.front());
}

// Only the first binding is replaced, and alternatives stay: Space and W rebound to J become J and
// W.
template <class Code> void putFirst(std::vector<Code>& codes, Code code) {
    if (codes.empty())
        codes.push_back(code);
    else
        codes.front() = code;
}

std::string firstBindingOf(const Action& a, bool negative, bool gamepad) {
    if (gamepad) return firstName(negative ? a.negativeButtons : a.buttons, buttonName);
    return firstName(negative ? a.negativeKeys : a.keys, keyName);
}

} // namespace

std::string ActionMap::firstBinding(std::string_view action, bool negative, bool gamepad) const {
    const Action* a = find(action);
    return a ? firstBindingOf(*a, negative, gamepad) : std::string();
}

// The name is checked before anything is changed, so a false result leaves the bindings as they
// were. Other actions using the same key are not looked at.
bool ActionMap::rebind(const Rebinding& change) {
    auto it = byName_.find(change.action);
    if (it == byName_.end()) return false;
    Action& a = actions_[it->second];
    if (change.gamepad) {
        auto button = SDL_GameControllerGetButtonFromString(change.name.c_str());
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return false;
        putFirst(change.negative ? a.negativeButtons : a.buttons, button);
    } else {
        SDL_Scancode key = SDL_GetScancodeFromName(change.name.c_str());
        if (key == SDL_SCANCODE_UNKNOWN) return false;
        putFirst(change.negative ? a.negativeKeys : a.keys, key);
    }
    return true;
}

std::vector<Rebinding> ActionMap::rebindings() const {
    std::vector<Rebinding> changes;
    for (size_t i = 0; i < actions_.size(); ++i)
        for (bool negative : {false, true})
            for (bool gamepad : {false, true}) {
                std::string now = firstBindingOf(actions_[i], negative, gamepad);
                // Comparing first names is enough, because `rebind` touches nothing else. A
                // binding changed and then changed back is not listed.
                if (now != firstBindingOf(loaded_[i], negative, gamepad))
                    changes.push_back({actions_[i].name, negative, gamepad, now});
            }
    return changes;
}

void ActionMap::resetRebindings() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        Action& a = actions_[i];
        const Action& was = loaded_[i];
        // Just the four lists that `rebind` can change are restored. Assigning the whole action
        // would also overwrite its current value and held state.
        a.keys = was.keys;
        a.negativeKeys = was.negativeKeys;
        a.buttons = was.buttons;
        a.negativeButtons = was.negativeButtons;
    }
}

void ActionMap::beginFrame() {
    for (auto& a : actions_) {
        // Only the momentary flags are cleared; whether the action is held is left for `refresh`
        // to decide.
        a.positive.down = a.positive.up = false;
        a.negative.down = a.negative.up = false;
    }
}

void ActionMap::refresh(const DeviceState& devices) {
    for (auto& a : actions_)
        evaluate(a, devices);
}

} // namespace engine
