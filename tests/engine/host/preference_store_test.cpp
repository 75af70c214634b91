/*
 * Saves preferences to real files, damages or interrupts the saving, and checks what a fresh store
 * then reads. The fixture's saveState writes one marker under "state" and repeats it in many
 * filler keys; stateOnDisk opens a new store on the same folder and returns the marker, "none" or
 * "torn". A log sink gathers error messages, so that a test can also count the failures reported.
 * Some tests fork a second process that saves without end until it is killed.
 */
#include "engine/host/preference_store.h"

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/host/system_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Lists the files that a store has renamed out of the way, recognised by ".unreadable-" in their
// names. The order is whatever the directory iterator gives.
std::vector<fs::path> setAside(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed. Messages below Error are dropped and do not disturb the counts.
        previousSink_ = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override { engine::log::setSink(previousSink_); }

    /// Stores `state` under "state" and `keys` filler keys that all name it, then flushes.
    static bool saveState(engine::PreferenceStore& store, const std::string& state, int keys = 50) {
        // The marker is repeated in each filler key so that a mixture of two saves can be
        // recognised: a file with state "A" and a key still starting with "B" is torn.
        store.setString("state", state);
        for (int i = 0; i < keys; ++i)
            store.setString("key" + std::to_string(i), state + std::string(40, 'x'));
        return store.flush();
    }
    /// The state a fresh start would read, or "torn" when the keys disagree with it.
    std::string stateOnDisk(int keys = 50) {
        // Opening the store is part of the test: this is when an unreadable file is set aside and
        // its error logged, so errors and setAside are checked after this call. The number of keys
        // must be the one given to saveState, since a key that was not saved also counts as torn.
        engine::PreferenceStore store(folder.dataFolder());
        std::string state = store.getString("state", "none");
        for (int i = 0; i < keys && state != "none"; ++i)
            if (store.getString("key" + std::to_string(i)) != state + std::string(40, 'x')) return "torn";
        return state;
    }

    engine::FakeHost folder;
    std::vector<std::string> errors;

private:
    engine::log::Sink previousSink_;
};

TEST_F(PreferenceStoreTest, EveryKindReadsBackExactlyAndANonFiniteFloatSpoilsNothingElse) {
    {
        engine::PreferenceStore store(folder.dataFolder());
        store.setString("tabbed", "com.example.achievement\t");
        store.setString("quoted", "say \"hi\"\\ \n\x01 ahoj, žluťoučký kůň");
        store.setInt("lowest", std::numeric_limits<int>::min());
        store.setInt("highest", std::numeric_limits<int>::max());
        store.setFloat("tenth", 0.1f);
        // The smallest subnormal and the largest finite float are the ends of the range, where too
        // few digits or a narrow conversion would show first.
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setFloat("huge", std::numeric_limits<float>::max());
        store.setFloat("broken", std::nanf(""));
        store.setFloat("endless", std::numeric_limits<float>::infinity());
        ASSERT_TRUE(store.flush());
    }
    engine::PreferenceStore again(folder.dataFolder());
    EXPECT_EQ(again.getString("tabbed"), "com.example.achievement\t");
    EXPECT_EQ(again.getString("quoted"), "say \"hi\"\\ \n\x01 ahoj, žluťoučký kůň");
    EXPECT_EQ(again.getInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(again.getInt("highest"), std::numeric_limits<int>::max());
    EXPECT_EQ(again.getFloat("tenth"), 0.1f);
    EXPECT_EQ(again.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(again.getFloat("huge"), std::numeric_limits<float>::max());
    // The default of 7 tells the two cases apart: 0 means the key was stored with a readable
    // value, 7 would mean it was lost.
    EXPECT_EQ(again.getFloat("broken", 7), 0);
    EXPECT_EQ(again.getFloat("endless", 7), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceStoreTest, AnEditedFileWithValuesOutOfRangeKeepsTheRest) {
    // Each bad entry fails in its own way: 1e30 and -3000000000 do not fit an int, 1e300 does not
    // fit a float, 2.5 is not whole, and "x" is none of the kinds i, f and s. The good entries
    // stand last, so reading must go on past the bad ones.
    writeAll(folder.dataFolder() / "preferences.json",
             R"({"big":{"i":1e30},"small":{"i":-3000000000},"far":{"f":1e300},"half":{"i":2.5},)"
             R"("odd":{"x":1},"kept":{"i":12},"name":{"s":"Zubo"}})");
    engine::PreferenceStore store(folder.dataFolder());
    for (const char* dropped : {"big", "small", "far", "half", "odd"})
        EXPECT_FALSE(store.hasKey(dropped)) << dropped;
    EXPECT_EQ(store.getInt("kept"), 12);
    EXPECT_EQ(store.getString("name"), "Zubo");
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsSetAsideNeverOverwrittenAndTheLastGoodStateIsUsed) {
    const fs::path file = folder.dataFolder() / "preferences.json";
    {
        engine::PreferenceStore store(folder.dataFolder());
        ASSERT_TRUE(saveState(store, "first"));
        // The second save is what leaves "first" in the previous copy; after a single save there
        // would be no older state to fall back on.
        ASSERT_TRUE(saveState(store, "second"));
    }
    // 51 entries take far more than 100 characters, so the cut falls inside the object and the
    // text no longer parses.
    std::string truncated = readAll(file).substr(0, 100);
    writeAll(file, truncated);

    EXPECT_EQ(stateOnDisk(), "first");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(file.string()), std::string::npos) << errors.front();
    auto aside = setAside(folder.dataFolder());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside.front()), truncated);

    // Saving again leaves the set-aside copy alone, and a restart finds the new state.
    {
        engine::PreferenceStore store(folder.dataFolder());
        ASSERT_TRUE(saveState(store, "third"));
    }
    EXPECT_EQ(stateOnDisk(), "third");
    // The same list as before means that neither the save nor the restart set another file aside
    // or renamed the first one.
    EXPECT_EQ(setAside(folder.dataFolder()), aside);
    EXPECT_EQ(readAll(aside.front()), truncated);
}

TEST_F(PreferenceStoreTest, WhenBothCopiesAreUnreadableBothAreKeptAndTheStoreStartsEmpty) {
    // One file is cut off in the middle, the other is valid JSON but a list where an object is
    // expected. Both count as unreadable, with an error and a set-aside copy for each.
    writeAll(folder.dataFolder() / "preferences.json", "{\"state\":{\"s\":");
    writeAll(folder.dataFolder() / "preferences.previous.json", "[1, 2]");
    EXPECT_EQ(stateOnDisk(), "none");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(setAside(folder.dataFolder()).size(), 2u);
}

TEST_F(PreferenceStoreTest, AProcessKilledAtAnyMomentLeavesTheOldOrTheNewState) {
    {
        engine::PreferenceStore store(folder.dataFolder());
        ASSERT_TRUE(saveState(store, "A", 400));
    }
    // A fixed seed gives the same delays in each run, from 0 to just under 30 ms, though where the
    // child has got to by then still varies.
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block: it would go on running the tests as a second copy
        // of the program. It loops until the parent kills it.
        if (child == 0) {
            engine::PreferenceStore store(folder.dataFolder());
            // Alternating the marker makes two successive saves differ, so a file put together
            // from both would read as torn.
            for (int i = 0;; ++i)
                saveState(store, i % 2 ? "A" : "B", 400);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone before its files are read, and leaves no
        // zombie process behind.
        waitpid(child, &status, 0);
        std::string state = stateOnDisk(400);
        EXPECT_TRUE(state == "A" || state == "B") << "round " << round << ": " << state;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(setAside(folder.dataFolder()).empty());
    // What the killed ones were writing is cleared away by the next start.
    for (auto& entry : fs::directory_iterator(folder.dataFolder()))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(PreferenceStoreTest, TwoCopiesOfTheGameSavingAtOnceLeaveOneWholeState) {
    // The fork comes before this process opens its store, so neither process inherits the other's;
    // they meet in the folder alone.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::PreferenceStore store(folder.dataFolder());
        for (;;)
            saveState(store, "B", 400);
    }
    {
        engine::PreferenceStore store(folder.dataFolder());
        for (int i = 0; i < 300; ++i)
            saveState(store, "A", 400);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::string state = stateOnDisk(400);
    // Either process may have saved last, so both markers are right; "torn" or "none" would mean
    // that the two writers had mixed or lost their files.
    EXPECT_TRUE(state == "A" || state == "B") << state;
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(setAside(folder.dataFolder()).empty());
}

TEST_F(PreferenceStoreTest, AStateFlushedSoonIsOnDiskOnceTheStoreGoesOrFlushesAndNewerStatesWin) {
    {
        engine::PreferenceStore store(folder.dataFolder());
        // Twenty states are queued faster than they need to be written. Leaving the scope destroys
        // the store, and by then 19, the newest, must be on disk, whether or not the older ones
        // were ever written.
        for (int i = 0; i < 20; ++i) {
            store.setInt("checkpoint", i);
            store.flushSoon();
        }
    }
    EXPECT_EQ(engine::PreferenceStore(folder.dataFolder()).getInt("checkpoint"), 19);

    engine::PreferenceStore store(folder.dataFolder());
    store.setString("state", "queued");
    store.flushSoon();
    // A flush made now is not overtaken by the write queued before it.
    ASSERT_TRUE(saveState(store, "flushed"));
    EXPECT_EQ(stateOnDisk(), "flushed");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceStoreTest, AWriteRefusedInTheBackgroundIsLoggedByTheNextFlush) {
    writeAll(folder.dataFolder() / "occupied", "");
    engine::PreferenceStore store(folder.dataFolder() / "occupied");
    store.setInt("deaths", 3);
    store.flushSoon();
    // The queued write has no caller to return its failure to, so that error appears in the log by
    // the time of this flush, next to the flush's own.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(errors.size(), 2u) << "the queued write's refusal and the flush's own";
    EXPECT_EQ(store.getInt("deaths"), 3);
}

TEST_F(PreferenceStoreTest, AFullDiskIsALoggedErrorThatKeepsTheStoredStateAndTheGameGoesOn) {
    engine::PreferenceStore store(folder.dataFolder());
    ASSERT_TRUE(saveState(store, "old"));

    // A file size limit makes every longer write fail as a full disk would.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = previous;
    // 64 bytes is less than the 51 entries need, so the save cannot complete. Only the soft limit
    // is lowered, because an unprivileged process could not raise the hard one again.
    tight.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tight);
    bool saved = saveState(store, "new");
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // might go to a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("preferences"), std::string::npos) << errors.front();
    errors.clear();
    EXPECT_EQ(stateOnDisk(), "old");
    EXPECT_EQ(store.getString("state"), "new");
    // Nothing is set again before this flush: the failed one must have left the values still
    // waiting to be saved.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(stateOnDisk(), "new");
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeWrittenIsALoggedError) {
    // A plain file where the folder should be refuses every write, even to root.
    writeAll(folder.dataFolder() / "occupied", "");
    engine::PreferenceStore store(folder.dataFolder() / "occupied");
    store.setInt("deaths", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(store.getInt("deaths"), 3);
}

TEST_F(PreferenceStoreTest, AGameWhoseDataFolderCannotBeMadeStartsAndLogsEachFailedSave) {
    writeAll(folder.dataFolder() / "occupied", "");
    // The parent of the wanted folder is a plain file, so creating the folder fails. The host logs
    // that once and still starts; the failed flush below adds the second error.
    engine::SystemHost host(folder.dataFolder() / "occupied" / "zubotale");
    EXPECT_EQ(errors.size(), 1u);
    host.preferences().setInt("deaths", 3);
    EXPECT_FALSE(host.preferences().flush());
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(host.preferences().getInt("deaths"), 3);
}

} // namespace
