/*
 * Turns queued SDL events into the input state that the game reads during a frame. Events wait in
 * a queue until `beginFrame`, which drops the last frame's edges, applies the events in order,
 * ages the touches and then tells listeners about gamepad changes. Key, mouse button and gamepad
 * input goes into one `DeviceState`, and the actions are worked out again from it after an event
 * changes it. Mouse position, touches, text and the gamepad list are written straight into the
 * `Input` object. Rebindings travel as lines of text between the action map and the preference
 * store.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "engine/input/action_map.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

/// SDL numbers the mouse buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int gameMouseButton(uint8_t sdlButton) {
    // SDL's 3 (right) becomes 1 and its 2 (middle) stays 2. Other buttons, such as the side ones,
    // give -1, which the caller must check before using the result as an array index.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

/// SDL's sticks point down for positive y; the game's screen and stick y point up.
float gameAxisValue(uint8_t axis, int16_t raw) {
    // The raw range is lopsided: -32768 / 32767 is slightly below -1, so the low end is clamped.
    // For a stick's y, a raw -32768 (fully up) therefore ends as exactly 1.
    float v = std::max(float(raw) / 32767.0f, -1.0f);
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}

/// The preference holding the player's rebindings: one a line, "action\tside\tdevice\tname".
constexpr const char* rebindingsKey = "input.rebindings";

// A positive keyboard binding of "Jump" to "Space" becomes "Jump\tpositive\tkeyboard\tSpace\n".
// Nothing is escaped, so `decode` relies on names that hold no tab or line break.
std::string encode(const std::vector<Rebinding>& changes) {
    std::string text;
    for (const Rebinding& r : changes)
        text += r.action + '\t' + (r.negative ? "negative" : "positive") + '\t' +
                (r.gamepad ? "gamepad" : "keyboard") + '\t' + r.name + '\n';
    return text;
}

// Empty parts between separators are kept, but an empty part at the very end is dropped:
// "a\n\nb\n" gives "a", "" and "b". That is why the line break `encode` puts after its last entry
// does not produce an extra, malformed line.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.emplace_back(text.substr(start, end - start));
    if (start < text.size()) parts.emplace_back(text.substr(start));
    return parts;
}

// A line without exactly four fields is logged and skipped, so one bad entry does not cost the
// player the others. For the side and device, a word other than "negative" or "gamepad" falls back
// to positive and keyboard.
std::vector<Rebinding> decode(const std::string& text) {
    std::vector<Rebinding> changes;
    for (const std::string& line : split(text, '\n')) {
        std::vector<std::string> f = split(line, '\t');
        if (f.size() != 4) {
            log::warning("a stored rebinding is not \"action, side, device, name\": \"{}\"", line);
            continue;
        }
        changes.push_back({f[0], f[1] == "negative", f[2] == "gamepad", f[3]});
    }
    return changes;
}

// One mouse button through a frame. `down` and `up` can both be true while `held` is false, after
// a click that began and finished between two frames.
struct MouseButtonFrame {
    bool held = false, down = false, up = false;
};

} // namespace

// The state behind `Input`, kept out of the header along with the SDL types. As a nested type it
// may write the private fields of `self`, which is how event handlers fill the touches, text and
// wheel.
struct Input::Impl {
    Input& self;
    World& world;
    bool ownsGamepads = false;
    std::vector<SDL_Event> queue;
    ActionMap actions;
    DeviceState devices;
    std::bitset<SDL_NUM_SCANCODES> keysDown, keysUp;
    // The buttons with their edges, for `mouseDown` and its siblings. `devices.mouse` holds the
    // same held state for the actions, so code that changes one must change the other.
    MouseButtonFrame mouse[3];
    // From SDL's finger ids to the small ids in `Touch::id`. An entry lives while the finger is
    // down; the touch itself stays listed until the next `clearFrame`.
    std::map<SDL_FingerID, int> fingerIds;
    std::map<int, float> fingerStart; ///< unscaled time each touch began
    std::set<std::string, std::less<>> warnedActions;
    bool joysticksChanged = false;
    bool listening = false, listeningForPad = false;
    bool withheld = false;
    // Empty while nothing has been heard; an empty string inside it means the press cancelled. The
    // two must stay distinct for a controls screen to know when to stop waiting.
    std::optional<std::string> heard;

    Impl(Input& input, World& w) : self(input), world(w) {}

    // Window coordinates count from the top in points, the game's from the bottom in pixels. With
    // 2 pixels per point and a drawable height of 1440, the window point (50, 100) becomes (100,
    // 1240).
    glm::vec2 windowToScreen(float x, float y) const {
        return {x * self.pixelsPerPoint_, float(self.screen_.y) - y * self.pixelsPerPoint_};
    }
    // SDL gives finger positions as fractions of the window with y down, so the pixel density
    // plays no part: y 0.25 in a 720 pixel high window becomes 540.
    glm::vec2 normalisedToScreen(float x, float y) const {
        return {x * float(self.screen_.x), (1 - y) * float(self.screen_.y)};
    }

    // The lookup behind the action readers. A missing name is remembered in `warnedActions`,
    // because game code may ask for it each frame and would otherwise flood the log.
    const Action* action(std::string_view name) {
        if (const Action* a = actions.find(name)) return a;
        if (!warnedActions.count(name)) {
            warnedActions.emplace(name);
            log::warning("the game reads the action \"{}\", which has no binding", name);
        }
        return nullptr;
    }

    // Gamepads ------------------------------------------------------------------------------------------

    DeviceState::Pad* pad(int instanceId) {
        for (auto& p : devices.pads)
            if (p.instanceId == instanceId) return &p;
        return nullptr;
    }

    // Takes a device index, which is a position in SDL's current list, whereas `pad` and
    // `closePad` use the instance id, which stays with the device while it is connected. The two
    // must not be mixed.
    void openPad(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        if (pad(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return; // already open (present at start)
        SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
        if (!controller) {
            log::warning("cannot open gamepad {}: {}", deviceIndex, SDL_GetError());
            return;
        }
        DeviceState::Pad p;
        p.controller = controller;
        // The instance id is read from the opened controller, since later button, axis and removal
        // events name the gamepad by it.
        p.instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        devices.pads.push_back(p);
        const char* name = SDL_GameControllerName(controller);
        self.joysticks_.push_back({p.instanceId, name ? name : ""});
        joysticksChanged = true;
    }

    void closePad(int instanceId) {
        DeviceState::Pad* p = pad(instanceId);
        if (!p) return;
        SDL_GameControllerClose(p->controller);
        // Erasing moves the remaining pads, so `p` must not be used from here on; the controller
        // is closed first for that reason.
        std::erase_if(devices.pads, [&](const DeviceState::Pad& q) { return q.instanceId == instanceId; });
        std::erase_if(self.joysticks_, [&](const Joystick& j) { return j.instanceId == instanceId; });
        joysticksChanged = true;
    }

    void openPresentPads() {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            openPad(i);
        joysticksChanged = false; // nothing changed: these were there from the start
    }

    // Applying events --------------------------------------------------------------------------------

    void key(const SDL_KeyboardEvent& e, bool pressed) {
        // Key repeats are not new presses. The range check protects the bitsets, whose `[]` does
        // not check its index.
        if (e.repeat || e.keysym.scancode >= SDL_NUM_SCANCODES) return;
        auto code = e.keysym.scancode;
        // The edge is taken from the stored state before it is overwritten below. A release whose
        // press was not recorded, for example one taken by `hear`, therefore makes no up edge.
        if (pressed && !devices.keys[code]) keysDown[code] = true;
        if (!pressed && devices.keys[code]) keysUp[code] = true;
        devices.keys[code] = pressed;
        actions.refresh(devices);
    }

    void mouseButton(const SDL_MouseButtonEvent& e, bool pressed) {
        if (e.which == SDL_TOUCH_MOUSEID) return; // a finger, which arrives as a touch too
        // The position is updated before the button is looked at, so a click is read at the place
        // where it happened, and even an unmapped button moves the pointer.
        self.mouse_ = windowToScreen(float(e.x), float(e.y));
        int b = gameMouseButton(e.button);
        if (b < 0) return;
        auto& m = mouse[b];
        if (pressed && !m.held) m.down = true;
        if (!pressed && m.held) m.up = true;
        m.held = pressed;
        devices.mouse[b] = pressed;
        actions.refresh(devices);
    }

    void mouseMotion(const SDL_MouseMotionEvent& e) {
        if (e.which == SDL_TOUCH_MOUSEID) return;
        self.mouse_ = windowToScreen(float(e.x), float(e.y));
    }

    void wheel(const SDL_MouseWheelEvent& e) {
        if (e.which == SDL_TOUCH_MOUSEID) return;
        // With flipped scrolling SDL reports the values with opposite signs; the factor turns them
        // back. Several wheel events in a frame add up.
        float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        self.wheel_ += glm::vec2(e.preciseX, e.preciseY) * flip;
    }

    // Gives the smallest id not in the list: with 0 and 2 present, the new finger gets 1. A lifted
    // finger keeps its id until `clearFrame` removes it, so a finger landing in the same frame
    // cannot be mistaken for it.
    int freeFingerId() const {
        for (int id = 0;; ++id)
            if (std::none_of(self.touches_.begin(), self.touches_.end(),
                             [&](const Touch& t) { return t.id == id; }))
                return id;
    }

    Touch* touch(SDL_FingerID finger) {
        auto it = fingerIds.find(finger);
        if (it == fingerIds.end()) return nullptr;
        for (auto& t : self.touches_)
            if (t.id == it->second) return &t;
        return nullptr;
    }

    void fingerDown(const SDL_TouchFingerEvent& e) {
        if (e.touchId == SDL_MOUSE_TOUCHID) return; // the mouse, which arrives as a mouse too
        Touch t;
        t.id = freeFingerId();
        t.position = normalisedToScreen(e.x, e.y);
        t.phase = Touch::Phase::Began;
        fingerIds[e.fingerId] = t.id;
        // Keyed by the small id, and erased together with the touch in `clearFrame`, so an id used
        // again starts with a fresh time.
        fingerStart[t.id] = world.time().unscaledTime;
        self.touches_.push_back(t);
    }

    void fingerMotion(const SDL_TouchFingerEvent& e) {
        Touch* t = touch(e.fingerId);
        if (!t || t->phase == Touch::Phase::Ended) return;
        glm::vec2 p = normalisedToScreen(e.x, e.y);
        // The delta collects the whole frame's movement: moves from x 100 to 110 and then to 125
        // leave 25, not 15.
        t->delta += p - t->position;
        t->position = p;
        // A finger that landed in this frame stays `Began` even when it also moves, so that the
        // game does not miss its start.
        if (t->phase == Touch::Phase::Stationary) t->phase = Touch::Phase::Moved;
    }

    void fingerUp(const SDL_TouchFingerEvent& e) {
        Touch* t = touch(e.fingerId);
        if (!t) return;
        glm::vec2 p = normalisedToScreen(e.x, e.y);
        t->delta += p - t->position;
        t->position = p;
        t->phase = Touch::Phase::Ended;
        // The mapping goes at once while the touch stays listed as `Ended` for this frame. Further
        // motion events with this finger id then find nothing to change.
        fingerIds.erase(e.fingerId);
    }

    // Brings the devices to rest as if everything had been let go, because the real releases may
    // go to another window. Up edges are set just for what was held. A stick that is still tilted
    // reads 0 until its next axis event.
    void releaseEverything() {
        for (size_t k = 0; k < devices.keys.size(); ++k)
            if (devices.keys[k]) keysUp[k] = true;
        devices.keys.reset();
        for (int b = 0; b < 3; ++b) {
            if (mouse[b].held) mouse[b].up = true;
            mouse[b].held = false;
            devices.mouse[b] = false;
        }
        for (auto& p : devices.pads) {
            p.buttons.reset();
            std::fill(std::begin(p.axes), std::end(p.axes), 0.0f);
        }
        // A finger already lifted in this frame keeps `Ended`; the others become `Cancelled`, so
        // the game can tell an interrupted touch from a finished one. Both kinds are removed by
        // the next `clearFrame`.
        for (auto& t : self.touches_)
            if (t.phase != Touch::Phase::Ended) t.phase = Touch::Phase::Cancelled;
        fingerIds.clear();
        actions.refresh(devices);
    }

    void window(const SDL_WindowEvent& e) {
        switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            releaseEverything();
            break;
        case SDL_WINDOWEVENT_ENTER:
            self.mousePresent_ = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            self.mousePresent_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event carries window coordinates, while `screen_` is in drawable pixels: 1280 by
            // 720 at 2 pixels per point is stored as 2560 by 1440.
            self.screen_ = glm::ivec2(glm::vec2(float(e.data1), float(e.data2)) * self.pixelsPerPoint_);
            break;
        default:
            break;
        }
    }

    void padButton(const SDL_ControllerButtonEvent& e, bool pressed) {
        DeviceState::Pad* p = pad(e.which);
        if (!p || e.button >= SDL_CONTROLLER_BUTTON_MAX) return;
        p->buttons[e.button] = pressed;
        actions.refresh(devices);
    }

    void padAxis(const SDL_ControllerAxisEvent& e) {
        DeviceState::Pad* p = pad(e.which);
        if (!p || e.axis >= SDL_CONTROLLER_AXIS_MAX) return;
        p->axes[e.axis] = gameAxisValue(e.axis, e.value);
        actions.refresh(devices);
    }

    /// A press of any kind: what skips a movie.
    static bool isPress(const SDL_Event& e) {
        return (e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_MOUSEBUTTONDOWN ||
               e.type == SDL_FINGERDOWN || e.type == SDL_CONTROLLERBUTTONDOWN;
    }

    /// While listening, takes the next key or button press for itself; true when it did.
    bool hear(const SDL_Event& e) {
        // A press taken here ends the listening and is kept from `key` and `padButton`, so
        // choosing a new key does not also trigger the action. Mouse buttons and fingers are let
        // through, which keeps an on-screen cancel button usable.
        if (!listening) return false;
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            // Escape cancels and so cannot be chosen as a binding this way. While a gamepad press
            // is awaited, a key of any kind cancels.
            bool cancels = listeningForPad || e.key.keysym.scancode == SDL_SCANCODE_ESCAPE;
            heard = cancels ? std::string() : std::string(SDL_GetScancodeName(e.key.keysym.scancode));
        } else if (e.type == SDL_CONTROLLERBUTTONDOWN) {
            const char* name =
                SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
            heard = listeningForPad && name ? std::string(name) : std::string();
        } else {
            return false;
        }
        listening = false;
        return true;
    }

    /// Keys, buttons and fingers, which do not reach the game while it is withheld.
    static bool isHandInput(const SDL_Event& e) {
        switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return true;
        default:
            return false;
        }
    }

    void apply(const SDL_Event& e) {
        // The order of these three checks matters. `anyPressed_` comes first so that it also tells
        // of presses that are withheld or heard. Withheld input is dropped before `hear`, so it
        // cannot become a binding. Mouse motion, window and device events pass in both cases.
        if (isPress(e)) self.anyPressed_ = true;
        if (withheld && isHandInput(e)) return;
        if (hear(e)) return;
        switch (e.type) {
        case SDL_KEYDOWN:
            key(e.key, true);
            break;
        case SDL_KEYUP:
            key(e.key, false);
            break;
        case SDL_TEXTINPUT:
            self.text_ += e.text.text;
            break;
        case SDL_MOUSEMOTION:
            mouseMotion(e.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
            mouseButton(e.button, true);
            break;
        case SDL_MOUSEBUTTONUP:
            mouseButton(e.button, false);
            break;
        case SDL_MOUSEWHEEL:
            wheel(e.wheel);
            break;
        case SDL_FINGERDOWN:
            fingerDown(e.tfinger);
            break;
        case SDL_FINGERMOTION:
            fingerMotion(e.tfinger);
            break;
        case SDL_FINGERUP:
            fingerUp(e.tfinger);
            break;
        case SDL_WINDOWEVENT:
            window(e.window);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            openPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            padButton(e.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton, false);
            break;
        case SDL_CONTROLLERAXISMOTION:
            padAxis(e.caxis);
            break;
        default:
            break;
        }
    }

    /// Forgets last frame's edges and lifted fingers.
    void clearFrame() {
        self.anyPressed_ = false;
        actions.beginFrame();
        keysDown.reset();
        keysUp.reset();
        for (auto& m : mouse)
            m.down = m.up = false;
        self.wheel_ = glm::vec2(0);
        self.text_.clear();
        // Lifted and cancelled touches are dropped a frame late on purpose: the game has had one
        // whole frame to see how they finished.
        std::erase_if(self.touches_, [&](const Touch& t) {
            bool gone = t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Cancelled;
            if (gone) fingerStart.erase(t.id);
            return gone;
        });
        for (auto& t : self.touches_) {
            // A finger that is still down counts as resting until a motion event of the new frame
            // says otherwise.
            t.phase = Touch::Phase::Stationary;
            t.delta = glm::vec2(0);
        }
    }

    // Must run after the events are applied, when new touches already have their start time. A
    // finger that landed at 10.0 reads 0.5 at 10.5, and a lifted one still gets its full duration.
    void ageTouches() {
        float now = world.time().unscaledTime;
        for (auto& t : self.touches_)
            t.heldSeconds = now - fingerStart[t.id];
    }
};

Input::Input(World& world) : impl_(std::make_unique<Impl>(*this, world)) {
    // A failure here leaves keyboard, mouse and touch working. SDL counts the starts of a
    // subsystem, so the destructor quits it just when this one succeeded.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        impl_->ownsGamepads = true;
        impl_->openPresentPads();
    } else {
        log::warning("gamepads are not available: {}", SDL_GetError());
    }
}

Input::~Input() {
    // The controllers are closed before the subsystem that owns them is shut down.
    for (auto& p : impl_->devices.pads)
        SDL_GameControllerClose(p.controller);
    if (impl_->ownsGamepads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Input::loadBindings(const Value& bindings, std::string_view file) {
    World& w = impl_->world;
    impl_->actions.load(bindings, [&](std::string where, std::string message) {
        ContentError e{std::string(file), std::move(where), std::move(message)};
        if (w.hasResources())
            w.resources().report(std::move(e));
        else
            log::error("{}", e.text());
    });
    // A name that was missing before may be bound now, and one missing from the new bindings
    // deserves a fresh warning.
    impl_->warnedActions.clear();
    // The new bindings are read against the devices as they stand, without waiting for the next
    // device event.
    impl_->actions.refresh(impl_->devices);
}

std::string Input::boundName(std::string_view action, bool negative, bool gamepad) const {
    return impl_->actions.firstBinding(action, negative, gamepad);
}

bool Input::rebind(const Rebinding& change) {
    if (!impl_->actions.rebind(change)) {
        log::warning("cannot bind \"{}\" to the action \"{}\"", change.name, change.action);
        return false;
    }
    impl_->actions.refresh(impl_->devices);
    return true;
}

void Input::resetRebindings() {
    impl_->actions.resetRebindings();
    impl_->actions.refresh(impl_->devices);
}

// Stores the differences from content rather than every binding, so later changes to content still
// reach actions the player left alone. Without differences the key is deleted, so that older
// changes do not come back after a reset.
void Input::keepRebindings() {
    PreferenceStore& store = impl_->world.host().preferences();
    std::vector<Rebinding> changes = impl_->actions.rebindings();
    if (changes.empty())
        store.deleteKey(rebindingsKey);
    else
        store.setString(rebindingsKey, encode(changes));
    store.flush();
}

void Input::restoreRebindings() {
    PreferenceStore& store = impl_->world.host().preferences();
    // Going through `rebind` means a stored change that no longer fits the loaded bindings is
    // logged and skipped while the rest is applied. The bindings must therefore be loaded first.
    for (const Rebinding& change : decode(store.getString(rebindingsKey)))
        rebind(change);
}

void Input::listenForPress(bool gamepad) {
    impl_->listening = true;
    impl_->listeningForPad = gamepad;
    impl_->heard.reset();
}

void Input::stopListening() {
    impl_->listening = false;
    impl_->heard.reset();
}

bool Input::listening() const {
    return impl_->listening;
}

std::optional<std::string> Input::heardPress() {
    // Handing the result over also clears it, so a caller that polls each frame acts once on a
    // press.
    return std::exchange(impl_->heard, std::nullopt);
}

bool Input::hasAction(std::string_view action) const {
    return impl_->actions.find(action) != nullptr;
}

float Input::axis(std::string_view action) const {
    const Action* a = impl_->action(action);
    return a ? a->value : 0;
}

glm::vec2 Input::axis2D(std::string_view horizontal, std::string_view vertical) const {
    // The two axes are not normalised together: both at 1 give a vector about 1.41 long.
    return {axis(horizontal), axis(vertical)};
}

bool Input::held(std::string_view action) const {
    const Action* a = impl_->action(action);
    // The plain readers look at the positive side; an action pushed the other way shows through
    // `negativeHeld` and the sign of `axis`.
    return a && a->positive.held;
}

bool Input::down(std::string_view action) const {
    const Action* a = impl_->action(action);
    return a && a->positive.down;
}

bool Input::up(std::string_view action) const {
    const Action* a = impl_->action(action);
    return a && a->positive.up;
}

bool Input::negativeHeld(std::string_view action) const {
    const Action* a = impl_->action(action);
    return a && a->negative.held;
}

bool Input::negativeDown(std::string_view action) const {
    const Action* a = impl_->action(action);
    return a && a->negative.down;
}

bool Input::mouseHeld(int button) const {
    return button >= 0 && button < 3 && impl_->mouse[button].held;
}
bool Input::mouseDown(int button) const {
    return button >= 0 && button < 3 && impl_->mouse[button].down;
}
bool Input::mouseUp(int button) const {
    return button >= 0 && button < 3 && impl_->mouse[button].up;
}

bool Input::keyHeld(std::string_view key) const {
    // SDL needs a null-terminated name, which a `string_view` does not promise, hence the copy. A
    // name SDL does not know reads as not held.
    SDL_Scancode code = SDL_GetScancodeFromName(std::string(key).c_str());
    return code != SDL_SCANCODE_UNKNOWN && impl_->devices.keys[code];
}

bool Input::keyDown(std::string_view key) const {
    SDL_Scancode code = SDL_GetScancodeFromName(std::string(key).c_str());
    return code != SDL_SCANCODE_UNKNOWN && impl_->keysDown[code];
}

void Input::queueEvent(const void* sdlEvent) {
    // The event is copied, so the caller may reuse its own right after the call.
    impl_->queue.push_back(*static_cast<const SDL_Event*>(sdlEvent));
}

// Queues a made-up focus loss instead of releasing at once. It takes its turn behind events
// already waiting, and the edges appear in a proper frame.
void Input::releaseAll() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    queueEvent(&e);
}

void Input::setWithheld(bool withheld) {
    // Repeating the current setting queues no second release.
    if (withheld == impl_->withheld) return;
    impl_->withheld = withheld;
    // The release is a window event, which `isHandInput` does not cover, so it gets through while
    // keys and buttons are being dropped.
    if (withheld) releaseAll();
}

bool Input::withheld() const {
    return impl_->withheld;
}

void Input::setScreen(glm::ivec2 drawablePixels, float pixelsPerPoint, float dotsPerInch) {
    screen_ = drawablePixels;
    pixelsPerPoint_ = pixelsPerPoint;
    dpi_ = dotsPerInch;
}

void Input::beginFrame() {
    Impl& m = *impl_;
    // Clearing comes before applying, or the edges of this frame's events would be wiped before
    // the game could read them.
    m.clearFrame();
    // Events queued by a handler below wait for the next frame.
    std::vector<SDL_Event> events;
    events.swap(m.queue);
    for (const SDL_Event& e : events)
        m.apply(e);
    m.ageTouches();
    if (m.joysticksChanged) {
        // The flag is reset before the handlers run, and several gamepads plugged in or out within
        // a frame raise the event once. By then the frame's events are applied and the gamepad
        // list is up to date.
        m.joysticksChanged = false;
        onJoysticksChanged.raise();
    }
}

Input& input() {
    return world().module<Input>();
}

} // namespace engine
