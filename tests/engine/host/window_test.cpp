/*
 * Tests the SDL window and the system host on a real SDL. Opening without a display is tried in
 * child processes, judged by exit code and error text, while the other window tests push events
 * into SDL's queue and watch the callbacks. The host test points environment variables at a folder
 * of its own and checks where data goes.
 */
#include "engine/host/system_host.h"
#include "engine/host/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied, since setenv may invalidate what
    // getenv returned, but the name is kept as a pointer and must outlive the object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means that the variable was not set before, so it is removed again and not
    // left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

/// Opens a window with no display; exits 1 with the window's one-line error, as the game does.
[[noreturn]] void openWithoutADisplay(const char* driver = nullptr) {
    // The exit code carries the verdict to the parent: 0 if the window opened, 1 for an error of
    // exactly one line, 2 for an empty or longer one.
    if (driver) setenv("SDL_VIDEODRIVER", driver, 1);
    Window window;
    if (window.open({})) std::exit(0);
    std::fputs((window.error() + "\n").c_str(), stderr);
    std::exit(window.error().find('\n') == std::string::npos && !window.error().empty() ? 1 : 2);
}

/// As on a machine with no desktop: nothing names a display, and SDL would fall back to drawing nowhere.
[[noreturn]] void openWithNothingSet() {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(name);
    openWithoutADisplay();
}

TEST(WindowHost, WithoutADisplayOpeningFailsWithOneLine) {
    // A fresh process: the video system, once up, stays up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithoutADisplay("no-such-display"), ::testing::ExitedWithCode(1),
                "cannot open a window: .+");
    EXPECT_EXIT(openWithNothingSet(), ::testing::ExitedWithCode(1), "cannot open a window: no display");
    Window window;
    // The environment was changed in the child processes alone, so opening here uses the driver
    // that this process was started with.
    ASSERT_TRUE(window.open({"test", 160, 90, false, false})) << window.error();
    EXPECT_EQ(window.drawableSize(), glm::ivec2(160, 90));
    EXPECT_GE(window.pixelScale(), 1.0f);
}

TEST(WindowHost, MinimisingAndRestoringNotifyOnceEachAndClosingOnce) {
    Window window;
    ASSERT_TRUE(window.open({"test", 160, 90, false, false})) << window.error();
    window.pumpEvents({}); // what opening brought
    std::vector<std::string> heard;
    window.onMinimised = [&](bool minimised) { heard.push_back(minimised ? "minimised" : "restored"); };
    window.onClose = [&] { heard.push_back("close"); };
    auto windowEvent = [&](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        e.window.windowID = SDL_GetWindowID(window.sdlWindow());
        SDL_PushEvent(&e);
    };
    // The second minimise repeats the state the window is already in and must not notify again.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // Closing the last window brings both of these.
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int handed = 0;
    window.pumpEvents([&](const SDL_Event&) { ++handed; });
    EXPECT_EQ(heard, (std::vector<std::string>{"minimised", "restored", "close"}));
    // Callbacks are filtered but events are not: two minimises, a restore, a close and the quit
    // make five.
    EXPECT_EQ(handed, 5);
    EXPECT_FALSE(window.minimised());
}

TEST(WindowHost, SystemHostMakesItsDataFolderAndKeepsTime) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto base = std::filesystem::temp_directory_path() / ("zubotale-host-" + std::to_string(::getpid()));
    std::filesystem::remove_all(base);
    {
        ScopedEnv xdg("XDG_DATA_HOME", base.c_str());
        EXPECT_EQ(SystemHost::defaultDataFolder(), base / "zubotale");
        SystemHost host;
        EXPECT_TRUE(std::filesystem::is_directory(base / "zubotale"));
        double a = host.realtime(), b = host.realtime();
        EXPECT_GE(a, 0);
        EXPECT_GE(b, a);
        LocalDate d = host.localDate();
        EXPECT_GE(d.year, 2024);
        EXPECT_TRUE(d.month >= 1 && d.month <= 12);
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        // Without XDG_DATA_HOME the folder is derived from HOME, under .local/share.
        ScopedEnv home("HOME", "/home/zubo");
        EXPECT_EQ(SystemHost::defaultDataFolder(), std::filesystem::path("/home/zubo/.local/share/zubotale"));
    }
    SystemHost given(base / "given");
    EXPECT_EQ(given.dataFolder(), base / "given");
    std::filesystem::remove_all(base);
}

} // namespace
