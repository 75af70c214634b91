/*
 * Plays the game with seeded random input, written as script lines, then checks that it still
 * answers. run() starts a Runtime that neither shows nor draws, play() feeds it one random act at
 * a time until enough frames have passed, and recover() lets go of the inputs and walks the hero
 * through the first level. The sets of held keys and fingers shape the next acts and tell
 * recover() what to release. When an act makes the game quit, a new Runtime starts on the same
 * data folder, and the frames and figures carry over. The first failure ends the run with exit
 * code 1.
 */
#include "app/monkey.h"

#include "app/runtime.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

namespace app {
namespace {

/// Game seconds in the menus before the monkey picks a level, as the level menu's buttons would.
constexpr double menuSecondsBeforeLevel = 20;
/// How often the positions of every object are checked, in frames.
constexpr long positionCheckFrames = 10;
/// Back presses allowed to reach the main menu or the game once the monkey stops.
constexpr int recoveryBackPresses = 12;
/// Zubo must get this far right in two seconds of holding Right when the game is back under control.
constexpr float recoveryWalk = 1;

const char* const levelKeys[] = {"Left", "Right", "A", "D", "Space", "Up", "W", "Down"};
const char* const menuKeys[] = {"Return", "Escape", "Q", "E", "Up", "Down", "Left", "Right", "Tab"};
// recover() walks this list and padAxes too, so a name added for random play is also released at
// the end.
const char* const padButtons[] = {"a",    "b",      "x",      "y",       "start",        "back",
                                  "dpup", "dpdown", "dpleft", "dpright", "leftshoulder", "rightshoulder"};
const char* const padAxes[] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// Sets owned when the folder was made here, which tells the destructor to delete it. A folder
// given by the user leaves owned false and stays on disk.
std::string dataFolderFor(const DriveOptions& o, bool& owned) {
    owned = o.dataDir.empty();
    if (!owned) return o.dataDir.string();
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / fmt::format("zubotale-monkey-{}{}", rd(), rd());
    std::filesystem::create_directories(folder);
    return folder.string();
}

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The path of the first object whose local pose is not finite; empty when all are.
std::string firstNonFinite(const engine::Object& o) {
    const engine::Transform& t = o.transform();
    glm::quat q = t.localRotation();
    // A NaN or an infinity in one component is enough. The quaternion's w is tested apart because
    // finite() takes three components.
    if (!finite(t.localPosition()) || !finite(t.localScale()) || !std::isfinite(q.w) ||
        !finite(glm::vec3(q.x, q.y, q.z)))
        return o.path();
    // The parent is tested before its children, so the path reported is the topmost bad object on
    // its branch.
    for (const engine::Object* child : o.children())
        if (std::string bad = firstNonFinite(*child); !bad.empty()) return bad;
    return {};
}

// One run of the monkey, possibly over several games. What belongs to a single game (held inputs,
// pad state, time in the main menu) is reset in startGame(), while frame totals, figures and the
// first failure live as long as the object.
class Monkey {
public:
    // The random engine is seeded from options_, not from the parameter, which has been moved from
    // by then; this relies on options_ being declared before rng_. The length is turned into
    // frames: 1 minute at 60 fps is 1 * 60 * 60 = 3600.
    Monkey(DriveOptions options, const MonkeyOptions& monkey)
        : options_(std::move(options)), rng_(options_.seed),
          framesToPlay_(long(monkey.minutes * 60 * options_.fps)), onlyLevels_(monkey.levels),
          trace_(monkey.trace) {}

    // The game goes first, so that it is no longer running on the folder when that is deleted. The
    // error code keeps a failed deletion from throwing out of the destructor.
    ~Monkey() {
        game_.reset();
        if (ownsData_) {
            std::error_code ec;
            std::filesystem::remove_all(options_.dataDir, ec);
        }
    }

    int run() {
        // The chosen folder is written back into the options, so a game started again after a quit
        // finds the same saves.
        options_.dataDir = dataFolderFor(options_, ownsData_);
        errorsBefore_ = engine::log::errorCount(); // errors while the game starts count too
        // The steps stop at the first false: recover() runs only after play() has reached its full
        // length.
        bool ok = startGame() && play() && recover();
        const long framesPlayed = frames();
        int errors = engine::log::errorCount() - errorsBefore_;
        // Errors logged after the last health check are caught here. When a step has already
        // failed, its own reason is kept.
        if (ok && errors) failure_ = fmt::format("{} errors logged", errors);
        if (!failure_.empty())
            fmt::print(stderr, "zubotale-drive: monkey (seed {}): {}\n", options_.seed, failure_);
        if (restarts_) fmt::print(stderr, "zubotale-drive: the monkey quit the game {} times\n", restarts_);
        // Only the last game's figures are still missing; startGame() merged those of the earlier
        // ones.
        if (game_) figures_.merge(game_->figures());
        fmt::print("{}\n", figures_.json(framesPlayed, errors));
        return failure_.empty() ? 0 : 1;
    }

private:
    // Used for the first start and after each quit. The old game's figures and frames are taken
    // over before it is destroyed, and the player goes before the Runtime it was built on.
    bool startGame() {
        if (game_) {
            figures_.merge(game_->figures());
            framesBefore_ += player_->frames();
        }
        player_.reset();
        game_.reset();
        RuntimeSettings settings;
        settings.options = options_;
        settings.realClock = false;
        settings.visible = false;
        settings.draw = false;
        game_ = std::make_unique<Runtime>(settings);
        std::string error;
        if (!game_->start(error)) return fail(error);
        conditions_ = game_->conditions();
        player_ = std::make_unique<ScriptPlayer>(*game_, conditions_);
        // The new game has seen no input yet, so nothing may count as held from the one before.
        held_.clear();
        fingers_.clear();
        padConnected_ = false;
        mainSince_ = -1;
        return true;
    }

    // Keeps the first reason and drops later ones, which are often only consequences. It returns
    // false so that a caller can fail and return in one statement.
    bool fail(std::string why) {
        if (failure_.empty()) failure_ = std::move(why);
        return false;
    }

    /// One line of the script language; a failing line is the monkey's own fault, reported as such.
    bool act(const std::string& line) {
        if (trace_)
            fmt::print(stderr, "{} {}: {}\n", frames(), zubo::CanvasSwitcher::currentScreen.get(), line);
        std::string error;
        if (!player_->line(line, error)) return fail("\"" + line + "\": " + error);
        return true;
    }

    // Frames over all games of the run: 1200 from a game that was quit and 300 in the present one
    // give 1500.
    long frames() const { return framesBefore_ + (player_ ? player_->frames() : 0); }

    bool play() {
        long lastCheck = 0;
        while (frames() < framesToPlay_) {
            if (!act(randomAction())) return false;
            if (game_->world().quitRequested()) {
                // A player who quit starts the game again; the saves stay.
                ++restarts_;
                if (!startGame()) return false;
            }
            // Compares a difference rather than a remainder, because a single act may move the
            // count on by several frames and step over an exact multiple of ten.
            if (frames() - lastCheck >= positionCheckFrames) {
                lastCheck = frames();
                if (!healthy()) return false;
            }
            if (!maybeStartLevel()) return false;
        }
        return true;
    }

    // A single logged error fails the run. The walk covers the whole object tree of every scene in
    // the world.
    bool healthy() {
        if (int errors = engine::log::errorCount() - errorsBefore_; errors > 0)
            return fail(fmt::format("an error was logged after {} frames", frames()));
        for (engine::Scene* scene : game_->world().scenes())
            for (engine::Object* root : scene->roots())
                if (std::string bad = firstNonFinite(*root); !bad.empty())
                    return fail(
                        fmt::format("\"{}\" is not at a finite place after {} frames", bad, frames()));
        return true;
    }

    bool inLevel() const { return zubo::CanvasSwitcher::currentScreen.get() == zubo::CanvasSwitcher::GAME; }

    /// Random input in the menus reaches the levels only now and then; after a while there the monkey
    /// starts one as the level menu's checkpoint buttons would.
    bool maybeStartLevel() {
        if (zubo::CanvasSwitcher::currentScreen.get() != zubo::CanvasSwitcher::MAIN) {
            mainSince_ = -1;
            return true;
        }
        // Marks the first sight of the main menu. Seeing another screen after an act clears the
        // mark, so the waiting time starts afresh on the next visit.
        if (mainSince_ < 0) mainSince_ = frames();
        // At 60 fps this is 20 * 60 = 1200 frames.
        if (frames() - mainSince_ < long(menuSecondsBeforeLevel * options_.fps)) return true;
        mainSince_ = -1;
        auto levels = levelsToPlay();
        // With no level to choose from, the monkey stays in the menus; recover() is what reports
        // it.
        if (levels.empty()) return true;
        const PlayableLevel& level = levels[pick(levels.size())];
        // With three checkpoints the number drawn is 0, 1 or 2.
        return act(fmt::format("level {} {}", level.scene, pick(size_t(level.checkpoints))));
    }

    /// The catalogue's playable levels, or those of them that were asked for.
    std::vector<PlayableLevel> levelsToPlay() const {
        std::vector<PlayableLevel> levels = playableLevels();
        // Names that match no playable level have no effect here, so a list of only such names
        // leaves nothing.
        if (!onlyLevels_.empty())
            std::erase_if(levels, [&](const PlayableLevel& l) {
                return std::find(onlyLevels_.begin(), onlyLevels_.end(), l.scene) == onlyLevels_.end();
            });
        return levels;
    }

    // Gives an index from 0 to n - 1. n must be at least 1, since 0 - 1 wraps round to the largest
    // size_t.
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <size_t N> const char* any(const char* const (&list)[N]) { return list[pick(N)]; }

    // A place in the drawable area in whole pixels: for a width of 1280, x runs from 0 to 1279.
    std::string point() {
        return fmt::format("{:.0f} {:.0f}", uniform(0, float(game_->screenWidth() - 1)),
                           uniform(0, float(game_->screenHeight() - 1)));
    }

    /// A key goes down, or one that is held comes up; otherwise a mouse, finger, gamepad act or a pause.
    std::string randomAction() {
        // The bounds add up: 35% keys, 15% mouse, 10% fingers, 12% gamepad, and the remaining 28%
        // are waits of 1 to 20.
        double roll = uniform(0, 1);
        if (roll < 0.35) return keyAction();
        if (roll < 0.5) return mouseAction();
        if (roll < 0.6) return fingerAction();
        if (roll < 0.72) return padAction();
        return fmt::format("wait {}", 1 + pick(20));
    }

    std::string keyAction() {
        if (!held_.empty() && chance(0.5)) {
            auto it = std::next(held_.begin(), long(pick(held_.size())));
            // Copied before the erase, which destroys the string in the set.
            std::string key = *it;
            held_.erase(it);
            return "up " + key;
        }
        std::string key = inLevel() && chance(0.8) ? any(levelKeys) : any(menuKeys);
        if (held_.count(key)) return "up " + key;
        // A press leaves held_ alone; only a "down" line enters the key there, for a later "up".
        if (chance(0.4)) return "press " + key;
        held_.insert(key);
        return "down " + key;
    }

    std::string mouseAction() {
        double roll = uniform(0, 1);
        if (roll < 0.4) return "click " + point();
        // The number at the end of the line lies between 2 and 31.
        if (roll < 0.6) return "drag " + point() + " " + point() + " " + std::to_string(2 + pick(30));
        if (roll < 0.8) return "mouse move " + point();
        // The mouse button is not tracked, so an "up" may come without a "down". recover() sends
        // one "mouse up" in any case.
        return std::string(chance(0.5) ? "mouse down " : "mouse up ") + point();
    }

    // Three finger ids are in use, and fingers_ holds those that are down. A finger that is down
    // moves or lifts and one that is up goes down, so a touch never starts twice or moves before
    // it starts.
    std::string fingerAction() {
        int id = 1 + int(pick(3));
        if (fingers_.count(id)) {
            if (chance(0.6)) return fmt::format("touch move {} {}", id, point());
            fingers_.erase(id);
            return fmt::format("touch up {} {}", id, point());
        }
        fingers_.insert(id);
        return fmt::format("touch down {} {}", id, point());
    }

    std::string padAction() {
        // The first gamepad act in a game always connects the pad. After that, one act in fifty
        // unplugs it.
        if (!padConnected_ || chance(0.02)) {
            padConnected_ = !padConnected_;
            return padConnected_ ? "pad connect" : "pad disconnect";
        }
        if (chance(0.3))
            return fmt::format("pad axis {} {:.2f}", any(padAxes), chance(0.3) ? 0.0f : uniform(-1, 1));
        std::string button = any(padButtons);
        // Half are full presses, a quarter only go down and a quarter only come up. None of it is
        // remembered, which is why recover() releases every button of a connected pad.
        double roll = uniform(0, 1);
        if (roll < 0.5) return "pad press " + button;
        return (roll < 0.75 ? "pad down " : "pad up ") + button;
    }

    /// Lets go of everything and checks that the game answers again: Back leads to the main menu or the
    /// game, and the first level starts with Zubo walking right.
    bool recover() {
        // act() does not touch held_ or fingers_, so both can be walked while the lines run.
        for (const std::string& key : held_)
            if (!act("up " + key)) return false;
        for (int id : fingers_)
            if (!act(fmt::format("touch up {} 1 1", id))) return false;
        for (const char* button : padButtons)
            if (padConnected_ && !act(std::string("pad up ") + button)) return false;
        for (const char* axis : padAxes)
            if (padConnected_ && !act(std::string("pad axis ") + axis + " 0")) return false;
        if (!act("mouse up 1 1") || !act("wait 1s")) return false;
        if (!backToControl()) return false;
        auto levels = levelsToPlay();
        if (levels.empty()) return fail("there is no such level to play");
        if (!act("level " + levels.front().scene + " 0")) return false;
        std::string error;
        // Goes to the player directly instead of through act(), so that a timeout is reported as a
        // level that did not start.
        if (!player_->line("until spawned within 30s", error))
            return fail("the first level did not start once the monkey stopped: " + error);
        float before = heroX();
        if (!act("hold Right 2s")) return false;
        // heroX() gives NaN without a hero, and every comparison with NaN is false; the negated
        // test therefore fails the run, where a plain "less than" would let it pass. Walking from
        // x 4.5 to 5.2 is 0.7 and fails too.
        if (!(heroX() - before >= recoveryWalk)) // also when he is gone
            return fail(fmt::format("Zubo did not walk right once the monkey stopped (from x {} to {})",
                                    before, heroX()));
        return healthy();
    }

    // The screen is looked at before each press, so a game already in the main menu or in a level
    // gets none. The second of waiting gives the screen time to change.
    bool backToControl() {
        for (int press = 0; press <= recoveryBackPresses; ++press) {
            const std::string& screen = zubo::CanvasSwitcher::currentScreen.get();
            if (screen == zubo::CanvasSwitcher::MAIN || screen == zubo::CanvasSwitcher::GAME) return true;
            if (!act("press Escape") || !act("wait 1s")) return false;
        }
        return fail(fmt::format("Back did not lead to the main menu or the game; the screen is \"{}\"",
                                zubo::CanvasSwitcher::currentScreen.get()));
    }

    static float heroX() {
        std::optional<glm::vec2> at = heroPosition();
        return at ? at->x : std::nanf("");
    }

    DriveOptions options_;
    // Stays false until run() has settled the folder, so an object that never ran deletes nothing.
    bool ownsData_ = false;
    std::mt19937 rng_;
    long framesToPlay_;
    std::vector<std::string> onlyLevels_;
    bool trace_ = false;
    std::unique_ptr<Runtime> game_;
    ScriptConditions conditions_;
    std::unique_ptr<ScriptPlayer> player_;
    RunFigures figures_;
    std::set<std::string> held_;
    std::set<int> fingers_;
    bool padConnected_ = false;
    long mainSince_ = -1; ///< the frame the main menu came, while it shows
    long framesBefore_ = 0;
    // The log's count when the run began; failures are judged by the difference, so older errors
    // do not matter.
    int errorsBefore_ = 0;
    int restarts_ = 0;
    // Empty means success: both the message and the exit code depend on it.
    std::string failure_;
};

} // namespace

// The Monkey is a temporary, so its game and any temporary folder are cleaned up before the exit
// code reaches the caller.
int runMonkey(const DriveOptions& o, const MonkeyOptions& monkey) {
    return Monkey(o, monkey).run();
}

} // namespace app
