// The game program itself, started on a data folder and stopped by SIGTERM as a session manager or a
// system shutting down stops it: what it stored must be there afterwards, in its exact text.

#include "engine/host/preference_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Slot 1 as the game writes it: compact, in the order of its fields.
constexpr const char* slot1 =
    R"({"ID":1,"avatarID":0,"characterID":0,"lastLoginEmail":"","useFacebook":true,)"
    R"("stats":{"deaths":42,"cloudDistance":12.5,"riderDistance":0.0,"vinylSwitchs":3,"feededCoconuts":0,)"
    R"("openedEasterEggs":["egg-a"]},)"
    R"("settings":{"language":"English","musicVolume":0.25,"soundVolume":0.5,"cursorSensitivity":20.0,)"
    R"("recordService":"","postprocess":false,"reflections":0,"antialiasing":1,"graphics":3,)"
    R"("motionControl":true},)"
    R"("selectedSkin":"","unlockedLevels":[{"ID":"level-a","completed":true,"unlockedStages":[{"ID":"cp-a"}]}],)"
    R"("hints":[],"bones":["bone-a","bone-b"],"bulbs":["bulb-a"],"skins":[],)"
    R"("highscores":[],"achievements":[],"spentBulbs":0,"spentBones":1})";

constexpr const char* global =
    R"({"vsync":true,"fullscreen":true,"resolution":-1,"currentSlot":1,"showRateUsPopup":true,)"
    R"("useEveryPlay":false,"useCamera":false,"useMicrophone":false})";

/// The same record as a person might have written it: spaced out over lines.
std::string spacedOut(const std::string& compact) {
    std::string out;
    for (char c : compact) {
        out += c;
        if (c == ',' || c == '{') out += "\n  ";
        if (c == ':') out += ' ';
    }
    return out;
}

class TerminationSaves : public ::testing::Test {
protected:
    fs::path data;

    void SetUp() override {
        char folder[] = "/tmp/zubotale-termination-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        data = folder;
    }
    void TearDown() override { fs::remove_all(data); }

    /// Starts the game, waits until it has logged something (so its signal handling is in place and it
    /// is loading or playing), lets it run a little longer and stops it with SIGTERM. Its exit status.
    int playAndTerminate(double seconds) {
        int output[2];
        if (pipe(output) != 0) return -1;
        pid_t game = fork();
        if (game == 0) {
            dup2(output[1], STDERR_FILENO);
            close(output[0]);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            std::string content = std::string(ZUBOTALE_SOURCE_DIR) + "/content";
            execl(ZUBOTALE_GAME, ZUBOTALE_GAME, "--data-dir", data.c_str(), "--content", content.c_str(),
                  "--size", "320x180", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(output[1]);
        char first = 0;
        bool spoke = read(output[0], &first, 1) == 1;
        usleep(useconds_t(seconds * 1e6));
        kill(game, SIGTERM);
        // Whatever else it says is not read: drain it so that it never blocks on a full pipe.
        char rest[4096];
        while (read(output[0], rest, sizeof rest) > 0) {
        }
        close(output[0]);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(spoke) << "the game logged nothing before it ended";
        if (!WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

TEST_F(TerminationSaves, SavesSurviveSigtermAndARestartInTheirExactText) {
    {
        engine::PreferenceStore seed(data);
        seed.setString("save_data_global", spacedOut(global));
        seed.setString("save_data_1", spacedOut(slot1));
        ASSERT_TRUE(seed.flush());
    }
    // Stopped while it is still starting, then again once it has had time to show its menu.
    for (double seconds : {0.0, 6.0}) {
        SCOPED_TRACE(seconds);
        ASSERT_EQ(playAndTerminate(seconds), 0) << "an orderly quit, not a death by the signal";
        engine::PreferenceStore stored(data);
        EXPECT_EQ(stored.getString("save_data_global"), global);
        EXPECT_EQ(stored.getString("save_data_1"), slot1);
        EXPECT_FALSE(stored.hasKey("save_data_0"));
        EXPECT_FALSE(fs::exists(data / "preferences.json.tmp"));
    }
}

} // namespace
