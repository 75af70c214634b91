/*
 * Turns text commands into simulated input, played against a game that only moves on when told to.
 * playScript hands each line to ScriptPlayer, whose Impl splits it into words and picks the verb;
 * input goes out as SDL events or pad calls, and frames between them let the game react. Object
 * paths are resolved to screen pixels at the moment of use, so commands follow things that move.
 * Conditions live in a name-to-test table that `until` and `expect` consult. A failure travels
 * back as false plus a message, and the error string must be empty when a line starts.
 */
#include "app/script.h"

#include "engine/base/log.h"
#include "engine/input/pointer_events.h"
#include "engine/movie/movies.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace app {
namespace {

// How long `until` waits when no `within` is given, in seconds of the fake clock: at 60 fps that
// makes 3600 frames.
constexpr double defaultLimitSeconds = 60;

// How `pad point` steers: it has arrived within this fraction of the screen height, pushes the stick all
// the way while this many pixels away or more, and never less than this (past the stick's dead zone).
constexpr double padPointSeconds = 10;
// Judged on each axis by itself; on a screen 720 pixels high it comes to 7.2 pixels.
constexpr float padPointReach = 0.01f;
// Travel grows in proportion below this distance: 100 pixels away gives half travel.
constexpr float padPointFullTravelPixels = 200;
// Takes over from the proportional travel below 60 pixels (0.3 of 200).
constexpr float padPointLeastTravel = 0.3f;

// Splits at any run of white space and knows no quotes, so a path or name holding a space cannot
// be written as one word of a command.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

/// "30" frames or "1.5s" seconds, as frames at the target's rate.
bool parseDuration(const std::string& text, double fps, long& frames) {
    // stod throws on text that does not start with a number or is out of range; the catch turns
    // that into a plain false, so callers only have a bool to check.
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        // `used` is how many characters the number took: all of them means frames, all but a final
        // "s" means seconds. Anything else, such as "10ms" or "5 s" cut short, is refused.
        if (used == text.size()) {
            // A fraction of a frame is dropped: "2.9" is 2 frames.
            frames = long(v);
        } else if (used + 1 == text.size() && text.back() == 's') {
            // Seconds round up so that the wait is never shorter than asked: "0.1s" at 25 fps is
            // 2.5 frames and becomes 3.
            frames = long(std::ceil(v * fps));
        } else {
            return false;
        }
        // Zero is a valid duration, a negative count is not.
        return frames >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The whole word must be a number: "12" passes, "12abc" does not. `out` may have been written even
// when the result is false, so callers use it only after true.
bool parseNumber(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

/// The child of that name; "Name[N]" is the N-th of the children sharing the name, counted from 1, as the
/// menu's level icons and pages do.
engine::Object* childNamed(const engine::Object& parent, std::string_view part) {
    // A plain name means the first child that bears it, the same as "Name[1]".
    size_t wanted = 1;
    // For "Icon[3]" `open` is 4 and the size 7, so the digits are the 7 - 4 - 2 = 1 character
    // after the bracket.
    if (auto open = part.find('['); open != std::string_view::npos && part.back() == ']') {
        std::string_view digits = part.substr(open + 1, part.size() - open - 2);
        constexpr size_t longestIndex = 9; // digits, so the count always fits
        if (digits.empty() || digits.size() > longestIndex ||
            !std::all_of(digits.begin(), digits.end(), ::isdigit))
            return nullptr;
        // Cannot throw: the check above let through only one to nine digits.
        wanted = std::stoul(std::string(digits));
        // Counting starts at 1; a zero would wrap round to a huge number at the first decrement
        // below.
        if (wanted == 0) return nullptr;
        part = part.substr(0, open);
    }
    // The order of the tests matters: `wanted` goes down only for a live child of the right name,
    // so dead and differently named children do not use up the count.
    for (engine::Object* c : parent.children())
        if (c->alive() && c->name() == part && --wanted == 0) return c;
    return nullptr;
}

/// "Root/Child/Grandchild": a root object of any loaded scene, then the path below it.
engine::Object* objectAt(const std::string& path) {
    // Without a slash `find` gives npos, so substr takes the whole path as the root's name and
    // `rest` stays empty. The "[N]" form is read by childNamed, hence only below the root.
    auto slash = path.find('/');
    engine::Object* at = engine::world().findObject(path.substr(0, slash));
    std::string_view rest =
        slash == std::string::npos ? std::string_view() : std::string_view(path).substr(slash + 1);
    // Ends early when a step finds nothing, so a broken path gives null instead of the last object
    // reached.
    while (at && !rest.empty()) {
        size_t next = rest.find('/');
        std::string_view part = rest.substr(0, next);
        // `rest` moves on before the `continue` below; otherwise an empty or "." part would loop
        // forever. "A//B", "A/./B" and "A/B" all lead to the same object.
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        if (part.empty() || part == ".") continue;
        at = part == ".." ? at->parent() : childNamed(*at, part);
    }
    return at;
}

/// The camera that shows the object: the one of its canvas for a piece of a camera-mode canvas, none for
/// one of an overlay canvas (whose world units are screen pixels), else the game camera.
engine::Camera* cameraShowing(const engine::Object& object) {
    // A RectTransform is what marks a piece of the interface here; everything else belongs to the
    // main camera.
    if (!object.component<engine::RectTransform>()) return engine::Camera::main();
    // The root canvas decides, so a piece inside a nested canvas uses the camera of the outermost
    // one. A piece with no canvas also yields null, which screenPosition then treats like an
    // overlay.
    engine::Canvas* canvas = engine::Canvas::of(object);
    return canvas ? canvas->rootCanvas().eventCamera() : nullptr;
}

/// Where a player would put the pointer to touch the object, in pixels from the bottom left of a screen of
/// that size: the middle of a piece of the interface, else the object's position, moved by `offset` world
/// units. False with a message when there is nothing a player could tap.
bool screenPosition(const std::string& path, glm::vec2 offset, glm::vec2 screen, glm::vec2& at,
                    std::string& error) {
    // The `return error = ..., false` form used from here on is the comma operator: it stores the
    // message, then returns false.
    engine::Object* object = objectAt(path);
    if (!object) return error = "no object " + path, false;
    if (!object->activeInHierarchy()) return error = path + " is not active", false;
    // The offset counts for world objects only; for a piece of the interface the whole point is
    // replaced below by its middle.
    glm::vec3 point = object->transform().position() + glm::vec3(offset, 0);
    auto* rect = object->component<engine::RectTransform>();
    if (rect) {
        // Corners 0 and 2 lie opposite each other, so their average is the middle even when the
        // rectangle is turned or its pivot is off centre.
        auto corners = rect->worldCorners();
        point = (corners[0] + corners[2]) * 0.5f;
    }
    // The viewport runs from 0 to 1, so (0.5, 0.5) on a 1280 by 720 screen becomes (640, 360).
    // Without a camera, an interface point already is in pixels.
    if (engine::Camera* camera = cameraShowing(*object))
        at = glm::vec2(camera->worldToViewport(point)) * screen;
    else if (rect)
        at = glm::vec2(point);
    else
        return error = "no camera shows " + path, false;
    // The edges themselves still count as on the screen.
    if (at.x < 0 || at.x > screen.x || at.y < 0 || at.y > screen.y)
        return error = fmt::format("{} is off the screen, at ({:.0f}, {:.0f})", path, at.x, at.y), false;
    return true;
}

} // namespace

// What lasts from one line to the next: the frame count and whether the mouse button is held.
// Every verb goes through step(), and time passes only through frames().
class ScriptPlayer::Impl {
public:
    // Keeps references and copies nothing, so target and conditions must both outlive the player.
    Impl(ScriptTarget& t, const ScriptConditions& c) : target_(t), conditions_(c) {}

    // Takes its own copy of the text to cut the comment off. A "#" cuts anywhere, in the middle of
    // a word or a `log` text too. Blank and comment lines succeed without playing a frame, and
    // step() is never handed an empty list, so it may read w[0] unchecked.
    bool line(std::string text, std::string& error) {
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        auto w = words(text);
        return w.empty() || step(w, error);
    }

    long frameCount() const { return frames_; }

private:
    // The one place that advances the game, which keeps frames_ equal to the frames really played.
    // Zero plays nothing.
    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            target_.frame();
            ++frames_;
        }
    }

    // Returns an event even for an unknown key, so the caller has to look at `error` before
    // feeding it. The name gives the physical key, and SDL's current layout gives the symbol that
    // goes with it.
    SDL_Event keyEvent(const std::string& key, bool down, std::string& error) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_GetScancodeFromName(key.c_str());
        e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
        if (e.key.keysym.scancode == SDL_SCANCODE_UNKNOWN) error = "unknown key \"" + key + "\"";
        return e;
    }

    /// Screen pixels from the bottom left to the window's top-left coordinates that SDL speaks.
    int flipY(float y) const { return int(std::lround(target_.screenHeight() - y)); }

    // Only feeds the event; the caller plays the frame in which the game sees it. On a screen 720
    // high, a y of 100 from the bottom goes out as 620 from the top.
    void mouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(x);
            e.motion.y = flipY(y);
            // Motion reports the button as SDL does while dragging, even when the press came from
            // an earlier line of the script.
            e.motion.state = held_ ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = int(x);
            e.button.y = flipY(y);
            // Set by button events alone; a motion leaves it as it was.
            held_ = type == SDL_MOUSEBUTTONDOWN;
        }
        target_.feed(e);
    }

    /// "X1 Y1 X2 Y2 [frames]" from word `first` on: the ends of a drag and the frames it moves over (20
    /// unless given, at least 1).
    bool parseDrag(const std::vector<std::string>& w, size_t first, glm::vec2& from, glm::vec2& to, long& n,
                   std::string& error) const {
        // False with no message here means the words do not fit, and the caller supplies its own
        // usage text; only a bad duration brings its own message.
        if (w.size() < first + 4 || !parseNumber(w[first], from.x) || !parseNumber(w[first + 1], from.y) ||
            !parseNumber(w[first + 2], to.x) || !parseNumber(w[first + 3], to.y))
            return false;
        n = 20;
        if (w.size() > first + 4 && !parseDuration(w[first + 4], target_.fps(), n))
            return error = "bad duration", false;
        // The callers divide by n, so a duration of zero still makes one step.
        n = std::max(1L, n);
        return true;
    }

    /// Where a world object is shown, or the middle of a piece of the interface, in screen pixels from the
    /// bottom left.
    bool aim(const std::string& path, glm::vec2& at, std::string& error) const {
        return aimNear(path, glm::vec2(0), at, error);
    }

    /// Where the point `offset` world units from the object is shown: a place by a world object that is no
    /// object itself, such as a point on the arc a dragged seat swings along.
    bool aimNear(const std::string& path, glm::vec2 offset, glm::vec2& at, std::string& error) const {
        return screenPosition(path, offset, glm::vec2(target_.screenWidth(), target_.screenHeight()), at,
                              error);
    }

    /// The mouse pressed on one object and moved in a straight line, over that many frames, to where another
    /// is shown, aimed afresh at each step as the view may move; let go there, or where it stopped when the
    /// second cannot be aimed at.
    bool dragObject(const std::string& path, const std::string& onto, long n, std::string& error) {
        // `from` is fixed at the start while `to` is found again at each step. From x 100 to x 300
        // over 20 steps, step 5 is at 150; should the goal move meanwhile, the path bends and the
        // last step still lands on it.
        glm::vec2 from, to;
        if (!aim(path, from, error)) return false;
        // The pointer comes to rest on the object for a frame before the press.
        mouse(SDL_MOUSEMOTION, from.x, from.y);
        frames(1);
        mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
        frames(1);
        glm::vec2 at = from;
        for (long i = 1; i <= n; ++i) {
            // Breaks instead of returning so that the button is let go below. The message stays
            // set, which makes the final result false.
            if (!aim(onto, to, error)) break;
            at = from + (to - from) * (float(i) / float(n));
            mouse(SDL_MOUSEMOTION, at.x, at.y);
            frames(1);
        }
        mouse(SDL_MOUSEBUTTONUP, at.x, at.y);
        frames(1);
        return error.empty();
    }

    /// The mouse's press and release on an object, aimed afresh before each event, as a player's eye follows
    /// a thing that moves.
    bool tap(const std::string& path, glm::vec2 offset, std::string& error) {
        // The motion comes first so that the pointer is already over the object when the button
        // goes down; each event gets a frame of its own.
        for (Uint32 type :
             {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            glm::vec2 at;
            if (!aimNear(path, offset, at, error)) return false;
            mouse(type, at.x, at.y);
            frames(1);
        }
        return true;
    }

    // Unlike mouse(), plays the frame itself, so callers add none.
    void finger(Uint32 type, SDL_FingerID id, glm::vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // Fingers travel normalised, top-left origin, as SDL gives them.
        e.tfinger.x = at.x / float(target_.screenWidth());
        // On a screen 720 high, a y of 180 from the bottom flips to 540 and goes out as 0.75.
        e.tfinger.y = float(flipY(at.y)) / float(target_.screenHeight());
        // The same device for all fingers; fingerId is what tells them apart.
        e.tfinger.touchId = 1;
        target_.feed(e);
        frames(1);
    }

    /// A finger's press and release on a world object, each aimed afresh.
    bool fingerTap(SDL_FingerID id, const std::string& path, std::string& error) {
        // No motion first: a finger has no place on the screen before it touches.
        for (Uint32 type : {Uint32(SDL_FINGERDOWN), Uint32(SDL_FINGERUP)}) {
            glm::vec2 at;
            if (!aim(path, at, error)) return false;
            finger(type, id, at);
        }
        return true;
    }

    /// Pushes the right stick toward the object, harder the further the pointer is, until the pointer
    /// rests on it; the stick is let go either way.
    bool padPoint(const std::string& path, std::string& error) {
        // Ten seconds at 60 fps give 600 frames.
        const long limit = long(padPointSeconds * target_.fps());
        bool arrived = false;
        for (long i = 0; i <= limit && !arrived; ++i) {
            // Read anew each frame, like the goal below, so the push corrects itself as either of
            // them moves.
            std::optional<glm::vec2> pointer = target_.padPointer();
            if (!pointer) {
                error = "the gamepad's pointer does not show";
                break;
            }
            glm::vec2 at;
            if (!aim(path, at, error)) break;
            glm::vec2 push = stickToward(at - *pointer);
            // No push on either axis means within reach on both; the frame below is then played
            // with the stick at rest.
            arrived = push == glm::vec2(0);
            target_.padAxis("rightx", push.x);
            target_.padAxis("righty", -push.y); // the stick's y is positive down
            frames(1);
        }
        // Reached after arrival, timeout and the breaks alike, so the stick is never left pushed.
        target_.padAxis("rightx", 0);
        target_.padAxis("righty", 0);
        frames(1);
        // Keeps a more exact message from inside the loop, if there is one.
        if (!arrived && error.empty()) error = "the gamepad's pointer has not reached " + path;
        return arrived;
    }

    /// Stick travel along each axis for a pointer `offset` pixels short of its goal: none once within
    /// reach, past the dead zone but gently when near, so that it slows down rather than overshoots.
    glm::vec2 stickToward(glm::vec2 offset) const {
        // Each axis is worked out alone. With a height of 720, an offset of (100, 5) gives (0.5,
        // 0), as 5 is within 7.2; an offset of -30 would give 0.15, is raised to 0.3 and gets its
        // sign back.
        const float reach = padPointReach * float(target_.screenHeight());
        glm::vec2 push(0);
        for (int axis = 0; axis < 2; ++axis) {
            float d = offset[axis];
            if (std::abs(d) <= reach) continue;
            float travel = std::clamp(std::abs(d) / padPointFullTravelPixels, padPointLeastTravel, 1.0f);
            push[axis] = std::copysign(travel, d);
        }
        return push;
    }

    // Runs one command whose words are known not to be empty. Because several branches test
    // `error` to learn whether a helper failed, it must come in empty.
    bool step(const std::vector<std::string>& w, std::string& error) {
        const std::string& verb = w[0];
        // n counts the verb too, hence n - 1 in the message. Where a usage text follows, it is set
        // only if need() has not already left a message.
        auto need = [&](size_t n) {
            if (w.size() < n) error = fmt::format("\"{}\" needs {} words", verb, n - 1);
            return w.size() >= n;
        };
        if (verb == "wait") {
            long n;
            if (!need(2) || !parseDuration(w[1], target_.fps(), n))
                return error.empty() ? (error = "bad duration", false) : false;
            frames(n);
            return true;
        }
        // The four verbs share one course: `down` skips the release, `up` skips the press, `press`
        // puts one frame between them and `hold` its duration. All end with one more frame, so
        // "hold Right 2s" at 60 fps plays 121.
        if (verb == "press" || verb == "down" || verb == "up" || verb == "hold") {
            if (!need(2)) return false;
            if (verb != "up") {
                auto e = keyEvent(w[1], true, error);
                if (!error.empty()) return false;
                target_.feed(e);
            }
            // Without this frame the press and the release would reach the game together.
            if (verb == "press") frames(1);
            if (verb == "hold") {
                long n;
                if (!need(3) || !parseDuration(w[2], target_.fps(), n))
                    return error.empty() ? (error = "bad duration", false) : false;
                frames(n);
            }
            if (verb != "down") {
                auto e = keyEvent(w[1], false, error);
                if (!error.empty()) return false;
                target_.feed(e);
            }
            frames(1);
            return true;
        }
        // Goes to the given pixels as they are, with no check that they lie on the screen, unlike
        // `tap`.
        if (verb == "click") {
            float x, y;
            if (!need(3) || !parseNumber(w[1], x) || !parseNumber(w[2], y))
                return error.empty() ? (error = "click X Y", false) : false;
            mouse(SDL_MOUSEMOTION, x, y);
            frames(1);
            mouse(SDL_MOUSEBUTTONDOWN, x, y);
            frames(1);
            mouse(SDL_MOUSEBUTTONUP, x, y);
            frames(1);
            return true;
        }
        if (verb == "tap") {
            glm::vec2 offset(0);
            if (!need(2)) return false;
            // Either no offset or both halves of it: two words or four.
            if (w.size() != 2 &&
                (w.size() != 4 || !parseNumber(w[2], offset.x) || !parseNumber(w[3], offset.y)))
                return error = "tap PATH [DX DY]", false;
            return tap(w[1], offset, error);
        }
        if (verb == "mouse") {
            const char* usage = "mouse down|up|move X Y|PATH [DX DY]";
            if (!need(3) || (w[1] != "down" && w[1] != "up" && w[1] != "move"))
                return error.empty() ? (error = usage, false) : false;
            Uint32 type = w[1] == "down" ? SDL_MOUSEBUTTONDOWN
                          : w[1] == "up" ? SDL_MOUSEBUTTONUP
                                         : SDL_MOUSEMOTION;
            glm::vec2 at;
            float unused;
            // The third word decides the form: a number means X Y, anything else a path. A path
            // like "2nd" is still a path, as the whole word has to be a number.
            if (parseNumber(w[2], unused)) {
                if (w.size() != 4 || !parseNumber(w[2], at.x) || !parseNumber(w[3], at.y))
                    return error = usage, false;
            } else {
                glm::vec2 offset(0);
                if (w.size() != 3 &&
                    (w.size() != 5 || !parseNumber(w[3], offset.x) || !parseNumber(w[4], offset.y)))
                    return error = usage, false;
                if (!aimNear(w[2], offset, at, error)) return false;
            }
            // One event only. The button stays held across lines, so "mouse down", "mouse move"
            // and "mouse up" lines add up to a drag at the script's own pace.
            mouse(type, at.x, at.y);
            frames(1);
            return true;
        }
        // Tested before the drag by coordinates; there the third word is a number, so "to" cannot
        // be mistaken.
        if (verb == "drag" && w.size() >= 4 && w[2] == "to") {
            long n = 20;
            if (w.size() > 4 && !parseDuration(w[4], target_.fps(), n)) return error = "bad duration", false;
            return dragObject(w[1], w[3], std::max(1L, n), error);
        }
        // With the default 20 steps this plays 23 frames: one for the approach, one for the press,
        // 20 for the move and one for the release.
        if (verb == "drag") {
            glm::vec2 from, to;
            long n;
            if (!parseDrag(w, 1, from, to, n, error))
                return error.empty() ? (error = "drag X1 Y1 X2 Y2 [frames]", false) : false;
            mouse(SDL_MOUSEMOTION, from.x, from.y);
            frames(1);
            mouse(SDL_MOUSEBUTTONDOWN, from.x, from.y);
            frames(1);
            for (long i = 1; i <= n; ++i) {
                // i starts at 1, as the press already happened at `from`; at i = n the fraction is
                // 1 and the pointer is at `to`.
                glm::vec2 at = from + (to - from) * (float(i) / float(n));
                mouse(SDL_MOUSEMOTION, at.x, at.y);
                frames(1);
            }
            mouse(SDL_MOUSEBUTTONUP, to.x, to.y);
            frames(1);
            return true;
        }
        if (verb == "touch") {
            float id, x, y;
            if (w.size() >= 2 && w[1] == "tap") {
                if (!need(4) || !parseNumber(w[2], id))
                    return error.empty() ? (error = "touch tap ID PATH", false) : false;
                return fingerTap(SDL_FingerID(id), w[3], error);
            }
            if (w.size() >= 2 && w[1] == "drag") {
                glm::vec2 from, to;
                long n;
                // The coordinates start at word 3, after "touch", "drag" and the id, so the
                // optional duration is word 7.
                if (!need(7) || !parseNumber(w[2], id) || !parseDrag(w, 3, from, to, n, error))
                    return error.empty() ? (error = "touch drag ID X1 Y1 X2 Y2 [frames]", false) : false;
                finger(SDL_FINGERDOWN, SDL_FingerID(id), from);
                for (long i = 1; i <= n; ++i)
                    finger(SDL_FINGERMOTION, SDL_FingerID(id), from + (to - from) * (float(i) / float(n)));
                finger(SDL_FINGERUP, SDL_FingerID(id), to);
                return true;
            }
            Uint32 type = w[1] == "down" ? SDL_FINGERDOWN : w[1] == "up" ? SDL_FINGERUP : SDL_FINGERMOTION;
            // Four words are an id and a path, five an id with X and Y, so counting them is enough
            // to tell the forms apart.
            if (w.size() == 4 && parseNumber(w[2], id)) {
                glm::vec2 at;
                if (!aim(w[3], at, error)) return false;
                finger(type, SDL_FingerID(id), at);
                return true;
            }
            if (!need(5) || !parseNumber(w[2], id) || !parseNumber(w[3], x) || !parseNumber(w[4], y))
                return error.empty() ? (error = "touch down|move|up ID X Y|PATH", false) : false;
            finger(type, SDL_FingerID(id), {x, y});
            return true;
        }
        if (verb == "pad") {
            if (!need(2)) return false;
            if (w[1] == "connect" || w[1] == "disconnect") {
                target_.padConnect(w[1] == "connect");
                frames(2);
                return true;
            }
            if (w[1] == "point") {
                if (!need(3)) return false;
                return padPoint(w[2], error);
            }
            if (w[1] == "axis") {
                float v;
                if (!need(4) || !parseNumber(w[3], v))
                    return error.empty() ? (error = "pad axis NAME VALUE", false) : false;
                // Set once and not brought back here: a script lets the stick go with a value of
                // 0.
                target_.padAxis(w[2], v);
                frames(1);
                return true;
            }
            if (!need(3)) return false;
            // `press` passes both this test and the release below, with a frame in between.
            if (w[1] == "down" || w[1] == "press") target_.padButton(w[2], true);
            if (w[1] == "press") frames(1);
            if (w[1] == "up" || w[1] == "press") target_.padButton(w[2], false);
            frames(1);
            return true;
        }
        if (verb == "until" || verb == "expect") {
            std::vector<std::string> condition(w.begin() + 1, w.end());
            long limit = long(defaultLimitSeconds * target_.fps());
            // "scene Menu within 20s" loses its last two words and leaves "scene Menu" for the
            // test. This also happens for `expect`, which looks just once whatever the limit.
            if (condition.size() >= 2 && condition[condition.size() - 2] == "within") {
                if (!parseDuration(condition.back(), target_.fps(), limit))
                    return error = "bad duration", false;
                condition.resize(condition.size() - 2);
            }
            if (condition.empty()) return error = "which condition?", false;
            if (verb == "expect") {
                bool holds = conditions_.evaluate(condition, error);
                // A message means the condition could not be judged, which fails at once; a plain
                // false only means it does not hold yet.
                if (!error.empty()) return false;
                if (!holds) error = "does not hold";
                return holds;
            }
            // Looks before playing, so a condition that already holds costs no frame, and looks
            // for the last time after `limit` frames. "within 0" is thus a single look.
            for (long i = 0; i <= limit; ++i) {
                bool holds = conditions_.evaluate(condition, error);
                if (!error.empty()) return false;
                if (holds) return true;
                frames(1);
            }
            error = "still does not hold after " + std::to_string(limit) + " frames";
            return false;
        }
        if (verb == "shot") {
            if (!need(2)) return false;
            // Plays no frame, so taking a picture does not disturb the timing of the script.
            return target_.shot(w[1], error);
        }
        if (verb == "level") {
            float checkpoint;
            if (!need(3) || !parseNumber(w[2], checkpoint))
                return error.empty() ? (error = "level SCENE CHECKPOINT", false) : false;
            // The target only takes the request; the frame after it lets the game begin to act on
            // it.
            if (!target_.startLevel(w[1], int(checkpoint), error)) return false;
            frames(1);
            return true;
        }
        if (verb == "show") {
            if (!need(2)) return false;
            if (!target_.showScreen(w[1], error)) return false;
            frames(1);
            return true;
        }
        if (verb == "relaunch") {
            if (!target_.relaunch(error)) return false;
            // The new game has seen no press, so later motions must not report a held button. The
            // frame count runs on.
            held_ = false;
            return true;
        }
        if (verb == "log") {
            std::string text;
            // Starts at 1 to leave out the verb; the words are joined by single spaces, whatever
            // spacing the script had.
            for (size_t i = 1; i < w.size(); ++i)
                text += (i > 1 ? " " : "") + w[i];
            engine::log::message("script: {}", text);
            return true;
        }
        error = "unknown command";
        return false;
    }

    // Borrowed, like the conditions below; the caller keeps both alive.
    ScriptTarget& target_;
    const ScriptConditions& conditions_;
    // Runs over all lines, those that fail included.
    long frames_ = 0;
    // The left mouse button as last sent by mouse(); touches do not change it.
    bool held_ = false;
};

ScriptPlayer::ScriptPlayer(ScriptTarget& target, const ScriptConditions& conditions)
    : impl_(std::make_unique<Impl>(target, conditions)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that class.
ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::line(const std::string& text, std::string& error) {
    return impl_->line(text, error);
}

long ScriptPlayer::frames() const {
    return impl_->frameCount();
}

// The tests ask for the world when they are evaluated, not when they are registered, so they keep
// nothing that a change of scene could make stale.
void ScriptConditions::addEngineConditions() {
    add("scene", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() != 1) return error = "scene NAME", false;
        return engine::world().findScene(a[0]) != nullptr;
    });
    // Holds for an inactive object too; `active` is the stricter one.
    add("object", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() != 1) return error = "object PATH", false;
        return objectAt(a[0]) != nullptr;
    });
    add("active", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() != 1) return error = "active PATH", false;
        engine::Object* o = objectAt(a[0]);
        // A missing object is not an error but simply not active, so "not active PATH" also holds
        // when nothing is at that path.
        return o && o->activeInHierarchy();
    });
    add("text", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() < 2) return error = "text PATH WORDS...", false;
        engine::Object* o = objectAt(a[0]);
        auto* label = o ? o->component<engine::Text>() : nullptr;
        // A label that is absent or hidden counts as not showing the text, without an error, so
        // that `until text` can wait for it to appear.
        if (!label || !o->activeInHierarchy()) return false;
        std::string shown;
        for (size_t i = 1; i < a.size(); ++i)
            shown += (i > 1 ? " " : "") + a[i];
        // Compares the whole text exactly, case included; a label with a line break or a double
        // space cannot match, since the words are joined by single spaces.
        return label->text() == shown;
    });
    add("focus", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() != 1) return error = "focus PATH", false;
        auto* events = engine::world().findModule<engine::PointerEvents>();
        engine::Object* o = objectAt(a[0]);
        // The check of `o` matters: with nothing selected and nothing at the path, two nulls would
        // otherwise compare equal.
        return events && o && events->selected() == o;
    });
    add("movie", [](const std::vector<std::string>& a, std::string& error) {
        if (!a.empty()) return error = "movie takes no words", false;
        auto* movies = engine::world().findModule<engine::Movies>();
        return movies && movies->playing();
    });
    add("errors", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() != 1) return error = "errors N", false;
        // Compares for equality, not as an upper limit: "errors 0" stops holding at the first
        // error counted.
        return engine::log::errorCount() == std::atoi(a[0].c_str());
    });
}

bool ScriptConditions::evaluate(const std::vector<std::string>& words, std::string& error) const {
    if (words.empty()) return error = "which condition?", false;
    if (words[0] == "not") {
        // Evaluates the rest by calling itself, so "not not movie" works, and "not" alone ends in
        // the message for an empty condition.
        bool holds = evaluate(std::vector<std::string>(words.begin() + 1, words.end()), error);
        // Wrong words stay false under "not"; inverting them would make a misspelt condition pass.
        return error.empty() && !holds;
    }
    auto it = tests_.find(words[0]);
    if (it == tests_.end()) return error = "unknown condition \"" + words[0] + "\"", false;
    return it->second(std::vector<std::string>(words.begin() + 1, words.end()), error);
}

// One player serves the whole text, so a button held on one line is still held on the next. Play
// stops at the first line that fails.
ScriptResult playScript(const std::string& text, ScriptTarget& target, const ScriptConditions& conditions) {
    ScriptPlayer player(target, conditions);
    ScriptResult result;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in the script.
    for (int number = 1; std::getline(in, line); ++number) {
        // Fresh for each line, as step() relies on an empty message.
        std::string error;
        if (!player.line(line, error)) {
            result.passed = false;
            result.failure = fmt::format("line {}: {}: {}", number, line, error);
            break;
        }
    }
    // Filled in after a failure as well, to tell how far the script got.
    result.frames = player.frames();
    return result;
}

} // namespace app
