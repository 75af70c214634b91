#pragma once
// Scripts of player input, played by `zubotale-drive run` and the walkthrough tests. One command a line;
// `#` starts a comment. Positions are screen pixels from the bottom left; durations are frames unless they
// end in "s" (seconds of the fake clock).
//
//   wait 30 | wait 1.5s            let time pass
//   press Space | down Right | up Right | hold Right 2s
//   click 640 360 | mouse down|up|move X Y | drag X1 Y1 X2 Y2 [frames]
//   mouse down|up|move PATH [DX DY]  the mouse where `tap` would aim (a point along a swing's arc, from
//                                   its beam)
//   tap PATH [DX DY]                clicks the object at that path where it is shown: a world object
//                                   ("Level/Stage1/Lift/Log") at its position through the game camera, or
//                                   DX DY world units to its right and above it, a piece of the interface in
//                                   its middle; fails when it is absent, inactive or off the screen
//   drag PATH to PATH [frames]      the mouse pressed on the first object, moved to where the second is
//                                   shown (20 frames' move) and let go, each aimed as `tap` aims
//   touch down|move|up ID X Y | touch down|move|up ID PATH   (a path is aimed at as `tap` aims)
//   touch tap ID PATH               that finger's press and release on the object
//   touch drag ID X1 Y1 X2 Y2 [frames]  a finger put down, moved along a line, lifted (20 frames' move)
//   pad connect | pad disconnect | pad press a | pad down a | pad up a | pad axis leftx 0.8
//                                   (a stick's y is SDL's: positive is down)
//   pad point PATH                  pushes the right stick until the gamepad's on-screen pointer rests on
//                                   the world object, then lets go; fails when the pointer does not show
//                                   or has not arrived within 10 s
//   until CONDITION... [within 20s]  wait until it holds (fails after the limit, 60 s by default)
//   expect CONDITION...             fail unless it holds now
//   shot FILE.png                   a picture of the screen
//   level SCENE CHECKPOINT          loads the level of that scene at that checkpoint (from 0), as the level
//                                   menu would; `until spawned` then waits for Zubo
//   show SCREEN                     closes every screen and shows the one with that id ("PAUSE",
//                                   "ENDSCREEN"...) at the end of the frame, to look at it
//   relaunch                        closes the window as a player would and starts the game again on the
//                                   same data folder; `until screen MAIN` then waits for the menu
//   log TEXT
// A PATH names objects from a root down; "Name[2]" is the second of the children sharing that name.
// Conditions are registered by name (see ScriptConditions); "not" before one inverts it.

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace app {

/// What a script plays against: the game, with a fake clock.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    virtual void frame() = 0;
    virtual double fps() const = 0;
    virtual void feed(const SDL_Event& event) = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    /// Writes a picture of the last frame; false with a message when there is none.
    virtual bool shot(const std::string& file, std::string& error) = 0;
    virtual void padConnect(bool connected) = 0;
    virtual void padButton(const std::string& button, bool down) = 0;
    virtual void padAxis(const std::string& axis, float value) = 0;
    /// Where the gamepad's on-screen pointer is, in screen pixels from the bottom left, while it shows.
    virtual std::optional<glm::vec2> padPointer() const { return std::nullopt; }
    /// Asks for the level of that scene at that checkpoint; false with a message when there is none.
    virtual bool startLevel(const std::string& scene, int checkpoint, std::string& error) {
        (void)scene, (void)checkpoint;
        return error = "no levels here", false;
    }
    /// Shows the screen with that id; false with a message when there is none.
    virtual bool showScreen(const std::string& id, std::string& error) {
        (void)id;
        return error = "no screens here", false;
    }
    /// Closes the game as its player would and starts it again on the same saves; false with a message
    /// when it cannot.
    virtual bool relaunch(std::string& error) { return error = "this game cannot be started again", false; }
};

/// Named conditions: each takes the words after its name and says whether it holds, or sets `error` when
/// the words are wrong.
class ScriptConditions {
public:
    using Test = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    void add(std::string name, Test test) { tests_[std::move(name)] = std::move(test); }
    /// The engine's own: `scene NAME`, `object PATH`, `active PATH`, `text PATH WORDS...` (its label shows
    /// them, as one space apart), `focus PATH` (the interface's selected object), `movie` (one plays),
    /// `errors N`.
    void addEngineConditions();
    bool evaluate(const std::vector<std::string>& words, std::string& error) const;

private:
    std::map<std::string, Test> tests_;
};

struct ScriptResult {
    bool passed = true;
    std::string failure; ///< "line 12: ...", when it failed
    long frames = 0;
};

/// The game's own conditions (`screen ID`, `hero near X Y`...), registered by the program.
void addGameConditions(ScriptConditions& conditions);
/// A hero is registered in the running game, placed, and the iris has opened on him.
bool heroSpawned();
/// Has the screen switcher load the catalogue's level that plays that scene, at that checkpoint (from 0);
/// false with a message when there is no such level or checkpoint.
bool startLevel(const std::string& scene, int checkpoint, std::string& error);
/// Has the screen switcher show the screen with that id; false with a message for an unknown id.
bool showScreen(const std::string& id, std::string& error);

struct PlayableLevel {
    std::string scene;
    int checkpoints = 0;
};
/// Where Zubo is, when a hero is registered.
std::optional<glm::vec2> heroPosition();
/// Where the gamepad's on-screen pointer is, in screen pixels from the bottom left, while it shows.
std::optional<glm::vec2> padPointerPosition();
/// The catalogue's levels that can be played, in order of play.
std::vector<PlayableLevel> playableLevels();

/// Plays commands one line at a time, keeping what is held between lines (the monkey plays this way).
class ScriptPlayer {
public:
    ScriptPlayer(ScriptTarget& target, const ScriptConditions& conditions);
    ~ScriptPlayer();
    /// Plays one line; false with `error` set when it fails.
    bool line(const std::string& text, std::string& error);
    /// Frames played so far.
    long frames() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

ScriptResult playScript(const std::string& text, ScriptTarget& target, const ScriptConditions& conditions);

} // namespace app
