/*
 * Follows a downloaded content pack from its archive check to its mounted resources. A table of
 * small zip files first pins which archives are refused and why, and that mounting agrees with the
 * check. The loader tests then script the library's status answers, hand the bridge's request to
 * the loader and advance frames. The poll results settle the stored preference and the percentage,
 * and a finished download goes on to load the pack on another thread. That last stage takes real
 * time, so those tests wait for a result instead of counting on a fixed frame.
 */
#include "services/bridge/quarnel_sdk.h"
#include "services/content_pack/dlc_manager.h"
#include "services/content_pack/download_status.h"
#include "services/services_fixture.h"

#include "engine/content/pack_check.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zubo {
namespace {

// Builds the path from the source tree, so the tests find their archives whatever folder they are
// started in.
std::string packFile(const std::string& name) {
    return std::string(ZUBOTALE_SOURCE_DIR) + "/tests/data/content_pack/" + name;
}

TEST(ContentPack, OnlyWholeArchivesWithPlainNamesAreMounted) {
    struct Case {
        const char* file;
        const char* fault; ///< part of the reason, "" when it mounts
    } cases[] = {
        {"pack.zip", ""},
        {"absolute.zip", "points outside it: \"/etc/pack.txt\""},
        {"dotdot.zip", "points outside it: \"../pack.txt\""},
        {"truncated.zip", "cut short"},
        {"hole.zip", "cut short"},
        {"junk.zip", "not a zip archive"},
        {"missing.zip", "cannot be read"},
    };
    testing::LogRecorder log;
    for (const Case& c : cases) {
        std::string fault = engine::checkPack(packFile(c.file));
        // Every string contains the empty string, so this line alone would accept any fault for
        // pack.zip. The next one closes that gap: the reason must be empty exactly when the case
        // expects none.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.file << ": " << fault;
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty()) << c.file;
        // A fresh Resources for each archive, so that a file mounted by an earlier case cannot
        // make exists succeed in a later one.
        engine::Resources resources("");
        EXPECT_EQ(resources.mountPack(packFile(c.file)), fault.empty()) << c.file;
        EXPECT_EQ(resources.exists("text/pack.txt"), fault.empty()) << c.file;
    }
}

/// A library whose expansion file is one of the test archives.
class PackLibrary : public testing::ScriptedLibrary {
public:
    std::string file = "pack.zip";
    // Reads file at the moment of the call, so a test can name another archive after SetUp has
    // run.
    std::string GetOBBFilePatch(bool, int) override { return packFile(file); }
};

class DLCManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>("");
    engine::World world{{resources}};
    testing::LogRecorder log;
    std::shared_ptr<PackLibrary> library = std::make_shared<PackLibrary>();
    QuarnelSDK* bridge = nullptr;
    DLCManager* loader = nullptr;

    void SetUp() override {
        // The order matters: the bridge picks up the library as it is added, and the tests later
        // pass requests from this bridge to the loader.
        PublisherLibrary::use(library);
        bridge = &world.create("Quarnel").add<QuarnelSDK>();
        loader = &world.create("DLC").add<DLCManager>();
        library->createResults = {9};
    }
    // Scripts the answers to later polls, one value per poll, then starts the download and gives
    // the request to the loader. Nothing is polled until the world runs a frame.
    void download(std::deque<float> statuses) {
        library->statusResults = std::move(statuses);
        loader->watch(bridge->downloadMainObb(DLCManager::ANDROID_OBB_MAIN_VERSION, "", ""));
    }
    engine::PreferenceStore& preferences() { return world.host().preferences(); }
};

TEST_F(DLCManagerTest, ASuccessfulDownloadMarksTheKeyAndMountsThePack) {
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0);
    // The first frame consumes 0.5 and shows it as the percentage. The finished code comes with a
    // later poll and starts the loading of the pack.
    download({0.5f, DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED});
    world.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(DLCManager::GetDownloadPercent(), 0.5f);
    // The pack is copied on the library's own thread, in real time: give a busy machine a few seconds.
    ASSERT_TRUE(world.runUntil(
        [&] {
            // Sleeping inside the condition stops the wait from using up its allowance of 2000
            // before the copy on the other thread is done.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return loader->packLoaded();
        },
        2000));
    EXPECT_EQ(preferences().getInt(DLCManager::CHECK_DOWNLOAD_KEY), 1);
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 1);
    EXPECT_TRUE(resources->exists("text/pack.txt"));
}

TEST_F(DLCManagerTest, AFailedDownloadRemovesTheKey) {
    // Set beforehand so that the missing key at the end proves a removal and not merely that it
    // was never written.
    preferences().setInt(DLCManager::CHECK_DOWNLOAD_KEY, 1);
    download({DownloadStatus::ANDROID_DOWNLOAD_STATUS_FAILED});
    world.runFrames(3);
    EXPECT_FALSE(preferences().hasKey(DLCManager::CHECK_DOWNLOAD_KEY));
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0);
}

TEST_F(DLCManagerTest, ABrokenPackLoadsNothingAndTheGameGoesOn) {
    library->file = "absolute.zip";
    download({DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED});
    // The copy runs on the library's own thread, in real time.
    world.runUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Waits for the logged fault, because packLoaded stays false both before and after a
            // refused pack and so cannot mark the end.
            return log.contains("points outside it");
        },
        2000);
    EXPECT_FALSE(loader->packLoaded());
    // The download itself finished, but the percentage is back at 0 because no pack was mounted.
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0);
    EXPECT_TRUE(log.contains("points outside it"));
    EXPECT_EQ(preferences().getInt(DLCManager::CHECK_DOWNLOAD_KEY), 1); // set before the pack loads
}

TEST_F(DLCManagerTest, ASecondLoaderDestroysItself) {
    engine::Ref<engine::Object> second = &world.create("DLC 2");
    second->add<DLCManager>();
    world.frame(1.0 / 60);
    EXPECT_FALSE(second);
    // The first loader stays registered; the duplicate must not replace it or clear the instance
    // on its way out.
    EXPECT_EQ(DLCManager::Instance(), loader);
}

} // namespace
} // namespace zubo
