#pragma once
// The running game: window, world, engine modules and the frame loop. The game program runs it on the real
// clock; the drive tool runs it on a fake clock, frame by frame, with or without a window.

#include "app/options.h"
#include "app/run_figures.h"
#include "app/script.h"

#include <memory>
#include <string>

union SDL_Event;

namespace engine {
class Window;
class World;
} // namespace engine

namespace app {

struct RuntimeSettings {
    DriveOptions options;
    bool realClock = true; ///< the machine's clock and data folder; else the fake host of the options
    bool visible = true;   ///< a window on the desktop; else an offscreen one
    bool fullscreen = false;
    bool draw = true; ///< draw every frame (a script without --render draws only for pictures)
    std::string firstScene = "bootstrap";
};

class Runtime : public ScriptTarget {
public:
    explicit Runtime(RuntimeSettings settings);
    ~Runtime() override;

    /// Opens the window, makes the world and loads the first scene; false with `error` set when it cannot.
    bool start(std::string& error);
    /// Plays in real time until the player quits.
    void runInteractive();

    engine::World& world() { return *world_; }
    engine::Window* window() { return window_.get(); }

    // ScriptTarget: one frame of the fake clock at a time.
    void frame() override;
    double fps() const override { return settings_.options.fps; }
    void feed(const SDL_Event& event) override;
    int screenWidth() const override;
    int screenHeight() const override;
    bool shot(const std::string& file, std::string& error) override;
    void padConnect(bool connected) override;
    void padButton(const std::string& button, bool down) override;
    void padAxis(const std::string& axis, float value) override;
    std::optional<glm::vec2> padPointer() const override { return app::padPointerPosition(); }
    bool startLevel(const std::string& scene, int checkpoint, std::string& error) override {
        return app::startLevel(scene, checkpoint, error);
    }
    bool showScreen(const std::string& id, std::string& error) override { return app::showScreen(id, error); }

    /// Conditions a script may wait on: the engine's and the game's.
    ScriptConditions conditions() const;
    /// The speed figures of the frames run so far.
    const RunFigures& figures() const { return figures_; }

private:
    void step(double seconds);
    void handleEvent(const SDL_Event& e);
    /// Hands the vertical sync the game asked the host for to the window, when it changed.
    void applyPacing();

    RuntimeSettings settings_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::World> world_;
    int virtualPad_ = -1;
    void* padJoystick_ = nullptr;
    bool drawNextFrame_ = false;
    int appliedVsyncCount_ = -1;
    RunFigures figures_;
};

} // namespace app
