// What changing screens costs once their pictures are cached: the whole frame in which the switcher takes
// down one screen and builds the next, drawing included, in the game itself on the fake clock.

#include "app/runtime.h"
#include "core/screens/canvas_switcher.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int startFramesAtMost = 60 * 30;
constexpr int settleFrames = 90; ///< the main menu's reveal and the first jump

/// The game up on its main menu, offscreen, every frame drawn.
bool startGame(app::Runtime& game, std::string& error) {
    if (!game.start(error)) return false;
    for (int i = 0; i < startFramesAtMost && zubo::CanvasSwitcher::currentScreen.get() != "MAIN"; ++i)
        game.frame();
    if (zubo::CanvasSwitcher::currentScreen.get() != "MAIN")
        return error = "the main menu never came up", false;
    for (int i = 0; i < settleFrames; ++i)
        game.frame();
    return true;
}

/// Menu screens in turn, each shown for a few frames; every iteration is one change.
void changeMenuScreens(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    app::RuntimeSettings settings;
    settings.realClock = false;
    settings.visible = false;
    app::prepareDriveOptions(settings.options);
    app::Runtime game(settings);
    std::string error;
    if (!startGame(game, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double renderMs = 0, steadyMs = 0;
    int steadyFrames = 0;
    const std::vector<std::string> order = {"SETTINGS", "SKINS", "SLOTS", "STATS", "MAIN"};
    auto change = [&](const std::string& id) {
        game.showScreen(id, error);
        game.frame();
        double ms = game.world().lastFrameCost().totalMs;
        renderMs += game.world().lastFrameCost().renderMs;
        for (int i = 0; i < 5; ++i) {
            game.frame();
            steadyMs += game.world().lastFrameCost().totalMs;
            ++steadyFrames;
        }
        return ms;
    };
    for (int pass = 0; pass < 2; ++pass) // the first visit rasterises each screen's pictures
        for (const auto& id : order)
            change(id);
    renderMs = steadyMs = 0;
    steadyFrames = 0;
    size_t next = 0;
    double worst = 0;
    for (auto _ : state) {
        const std::string& id = order[next++ % order.size()];
        double ms = change(id);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_ms"] = worst;
    // A frame of the same screens without a change, for comparison.
    state.counters["steady_frame_ms"] = steadyMs / std::max(1, steadyFrames);
    state.counters["drawing_ms"] = benchmark::Counter(renderMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(changeMenuScreens)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
