/*
 * Runs a script of player input against the game and prints the figures of the whole run as JSON.
 * runScript reads the script, settles the data folder and gives playScript a target that forwards
 * its calls to the current Runtime. A relaunch replaces that Runtime with one built from the same
 * settings, so the new start uses the same folder. The folder object is declared before the game
 * and so outlives it: the game is destroyed first, then the folder is removed.
 */
#include "app/script_run.h"

#include "app/runtime.h"
#include "engine/base/log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <fstream>
#include <random>
#include <sstream>

namespace app {
namespace {

/// A data folder of its own for a run that was given none, kept over every start of the game in it so
/// that the saves carry over, and removed at the end.
class RunDataFolder {
public:
    // An empty path means none was given; only then is a name made up and marked as owned. This
    // sets the path without creating the folder.
    explicit RunDataFolder(std::filesystem::path given) : path_(std::move(given)) {
        if (!path_.empty()) return;
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("zubotale-run-" + std::to_string(rd()) + std::to_string(rd()));
        owned_ = true;
    }
    ~RunDataFolder() {
        std::error_code ec;
        // A folder the caller named is left in place. The error_code overload reports a failure
        // through ec, as an exception must not leave a destructor.
        if (owned_) std::filesystem::remove_all(path_, ec);
    }
    // A copy would have two objects remove the same folder.
    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    bool owned_ = false;
};

/// The game as a script plays it: one start of it at a time, replaced by `relaunch`.
class RelaunchableGame : public ScriptTarget {
public:
    explicit RelaunchableGame(RuntimeSettings settings) : settings_(std::move(settings)) {}

    // Must run before the forwarding calls below, which use game_ without a test.
    bool start(std::string& error) {
        game_ = std::make_unique<Runtime>(settings_);
        return game_->start(error);
    }

    void frame() override { game_->frame(); }
    double fps() const override { return game_->fps(); }
    void feed(const SDL_Event& event) override { game_->feed(event); }
    int screenWidth() const override { return game_->screenWidth(); }
    int screenHeight() const override { return game_->screenHeight(); }
    bool shot(const std::string& file, std::string& error) override { return game_->shot(file, error); }
    void padConnect(bool connected) override { game_->padConnect(connected); }
    void padButton(const std::string& button, bool down) override { game_->padButton(button, down); }
    void padAxis(const std::string& axis, float value) override { game_->padAxis(axis, value); }
    std::optional<glm::vec2> padPointer() const override { return game_->padPointer(); }
    bool startLevel(const std::string& scene, int checkpoint, std::string& error) override {
        return game_->startLevel(scene, checkpoint, error);
    }
    bool showScreen(const std::string& id, std::string& error) override {
        return game_->showScreen(id, error);
    }

    bool relaunch(std::string& error) override {
        // The comma expression sets the message and yields false.
        if (!closeWindow()) return error = "the game did not quit when its window was closed", false;
        // Taken before the reset, since the figures of this start go with its Runtime.
        earlier_.merge(game_->figures());
        // Emptied first, because the assignment in start() would otherwise build the new Runtime
        // while the old one still exists.
        game_.reset();
        return start(error);
    }

    ScriptConditions conditions() const { return game_->conditions(); }

    RunFigures figures() const {
        // Merges into a copy, so asking twice does not count the running start twice.
        RunFigures all = earlier_;
        all.merge(game_->figures());
        return all;
    }

private:
    /// Closes the window as a player would, then lets the game run its quit hooks.
    bool closeWindow() {
        constexpr int framesToQuit = 10;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // The game needs frames to take up the event, so it runs until the quit is requested, for
        // ten frames at most.
        for (int i = 0; i < framesToQuit && !game_->world().quitRequested(); ++i)
            game_->frame();
        return game_->world().quitRequested();
    }

    RuntimeSettings settings_;
    std::unique_ptr<Runtime> game_;
    RunFigures earlier_;
};

} // namespace

int runScript(const DriveOptions& o, const std::string& script, bool render, bool window) {
    std::ifstream in(script);
    if (!in) {
        fmt::print(stderr, "cannot read {}\n", script);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    RunDataFolder data(o.dataDir);
    RuntimeSettings settings;
    settings.options = o;
    settings.options.dataDir = data.path();
    settings.realClock = false;
    settings.visible = window;
    // A visible window is drawn even when render is false.
    settings.draw = render || window;
    RelaunchableGame game(settings);
    std::string error;
    if (!game.start(error)) {
        fmt::print(stderr, "zubotale-drive: {}\n", error);
        return 1;
    }
    // Errors logged during the first start are left out: with 2 before the script and 5 after it,
    // the run counts 3.
    int errorsBefore = engine::log::errorCount();
    ScriptConditions conditions = game.conditions();
    ScriptResult result = playScript(text.str(), game, conditions);
    int errors = engine::log::errorCount() - errorsBefore;
    if (!result.passed) fmt::print(stderr, "{}: {}\n", script, result.failure);
    fmt::print("{}\n", game.figures().json(result.frames, errors));
    // A script that passed still returns 1 when an error was logged while it played.
    return result.passed && errors == 0 ? 0 : 1;
}

} // namespace app
