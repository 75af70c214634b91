// The game, stopped by a signal from outside, runs its quit hooks (which save) and exits cleanly.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Polls `done` every 20 ms for at most `seconds`; whether it came true.
bool waitFor(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(Termination, SigtermAndSigintSaveAndEndTheGameWithSuccess) {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "zubotale";
    ASSERT_TRUE(fs::exists(game)) << game;
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        fs::path data = fs::temp_directory_path() / ("zubotale-quit-" + std::to_string(::getpid()));
        fs::remove_all(data);
        const fs::path saved = data / "preferences.json";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The game's chatter on standard output would bury the test's own.
            if (FILE* quiet = std::freopen("/dev/null", "w", stdout); !quiet) _exit(126);
            std::string content = ZUBOTALE_SOURCE_DIR "/content";
            execl(game.c_str(), "zubotale", "--data-dir", data.c_str(), "--content", content.c_str(),
                  "--size", "320x180", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The game's services make their folders once the window is up; what is saved after the signal shows
        // that the quit hooks ran.
        bool started = waitFor([&] { return fs::exists(data / "analytics"); }, 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        fs::remove(saved);
        kill(child, signal);
        int status = 0;
        bool ended = waitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 60);
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        EXPECT_TRUE(started);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_TRUE(fs::exists(saved));
        fs::remove_all(data);
    }
}

} // namespace
