// What starting a level and saving cost on this machine, in the whole game on the fake clock with every
// frame drawn offscreen.
//  - levelLoad: from the load call to the hero placed with the iris opening on him (placed_ms) and to the
//    iris open and the game running (playable_ms), in real milliseconds of CPU; the counts of frames are
//    what the real clock adds where a frame takes less than its 1/60 s.
//  - save: one SaveManager::Save of a slot that has come some way, against a bare write and sync of a file
//    of the same size in the same folder.

#include "app/runtime.h"
#include "app/script.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The game started on a data folder of its own, at its main menu.
struct Game {
    std::filesystem::path data;
    std::unique_ptr<app::Runtime> runtime;

    Game() {
        char folder[] = "/tmp/zubotale-bench-XXXXXX";
        data = mkdtemp(folder);
        app::RuntimeSettings settings;
        settings.options.content = std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content";
        settings.options.dataDir = data;
        app::prepareDriveOptions(settings.options);
        settings.realClock = false;
        settings.visible = false;
        settings.draw = true;
        runtime = std::make_unique<app::Runtime>(settings);
        std::string error;
        if (!runtime->start(error)) throw std::runtime_error(error);
        framesUntil([] { return zubo::CanvasSwitcher::currentScreen.get() == zubo::CanvasSwitcher::MAIN; });
    }
    ~Game() {
        runtime.reset();
        std::filesystem::remove_all(data);
    }
    /// Frames played until `done`; -1 when it never came.
    int framesUntil(const std::function<bool()>& done, int most = 60 * 30) {
        for (int i = 0; i < most; ++i) {
            if (done()) return i;
            runtime->frame();
        }
        return done() ? most : -1;
    }
};

bool heroPlaced() {
    auto* hero = zubo::SceneManager::GetPlayer<zubo::ZBOCharacterController>();
    return hero && hero->object().activeInHierarchy() && zubo::SceneManager::inGame() &&
           !zubo::SceneManager::_spawning;
}

void levelLoad(benchmark::State& state) {
    Game game;
    double placedMs = 0, playableMs = 0, placedFrames = 0, playableFrames = 0;
    for (auto _ : state) {
        std::string error;
        Clock::time_point start = Clock::now();
        if (!app::startLevel("001_tutorial", 0, error)) return state.SkipWithError(error.c_str());
        placedFrames += game.framesUntil(heroPlaced);
        placedMs += msSince(start);
        playableFrames += game.framesUntil(app::heroSpawned);
        playableMs += msSince(start);
        state.PauseTiming();
        zubo::CanvasSwitcher::instance()->showMainMenu();
        game.framesUntil([] {
            return !zubo::SceneManager::loadedScene() &&
                   zubo::CanvasSwitcher::currentScreen.get() == zubo::CanvasSwitcher::MAIN;
        });
        state.ResumeTiming();
    }
    double n = double(state.iterations());
    state.counters["placed_ms"] = placedMs / n;
    state.counters["placed_frames"] = placedFrames / n;
    state.counters["playable_ms"] = playableMs / n;
    state.counters["playable_frames"] = playableFrames / n;
    state.SetLabel("the forest from its first kennel, 1280x720");
}
BENCHMARK(levelLoad)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Writes and syncs a file of `bytes`, then syncs its folder: what any safe save must pay at least.
void bareSync(const std::filesystem::path& folder, size_t bytes) {
    std::string text(bytes, 'x');
    std::filesystem::path file = folder / "bare.tmp";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, text.data(), text.size()) < 0) return;
    ::fsync(fd);
    ::close(fd);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

void save(benchmark::State& state) {
    Game game;
    // A slot some way into the game: levels, checkpoints, bones, hints.
    for (int level = 0; level < 7; ++level) {
        std::string id = fmt::format("level-{}", level);
        for (int cp = 0; cp < 6; ++cp)
            zubo::SaveManager::AddLevel(id, fmt::format("{}-cp-{}", id, cp));
        for (int bone = 0; bone < 5; ++bone)
            zubo::SaveManager::SaveBone(fmt::format("{}-bone-{}", id, bone));
        zubo::SaveManager::SaveHint(id + "-hint", 2);
    }
    zubo::SaveManager::Save();
    size_t bytes = std::filesystem::file_size(game.data / "preferences.json");
    double bare = 0;
    for (auto _ : state) {
        zubo::SaveManager::Save();
        state.PauseTiming();
        Clock::time_point start = Clock::now();
        bareSync(game.data, bytes);
        bare += msSince(start);
        state.ResumeTiming();
    }
    state.counters["bare_sync_ms"] = bare / double(state.iterations());
    state.counters["bytes"] = double(bytes);
    state.SetLabel("Save of a slot with 7 levels, 42 checkpoints and 35 bones");
}
BENCHMARK(save)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
