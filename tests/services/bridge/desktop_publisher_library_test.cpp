/*
 * Exercises the desktop publisher library from Init to Release, with one temporary folder as the
 * game's data and another as the place expansion files are copied from. A download request answers
 * with a positive id or a status code, and the copy then goes on while the test polls that id. Log
 * lines arrive on the library's own thread, so the callback guards its records with a lock.
 * Because copy and test run side by side, the tests poll for a bounded time and allow for either
 * one being first.
 */
#include "services/bridge/desktop_publisher_library.h"
#include "services/content_pack/download_status.h"

#include "engine/host/host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace zubo {
namespace {

namespace fs = std::filesystem;

// Written from the library's thread and read from the test's, so each access takes the mutex. The
// readers return copies, which stay valid after the lock is released; the thread id is that of the
// latest log call.
class RecordingCallback : public PublisherCallback {
public:
    void LogDebug(const std::string& log) override { add(log); }
    void LogWarning(const std::string& log) override { add(log); }
    void LogError(const std::string& log) override { add(log); }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex);
        return lines_;
    }
    std::thread::id thread() {
        std::lock_guard lock(mutex);
        return thread_;
    }

private:
    void add(const std::string& log) {
        std::lock_guard lock(mutex);
        lines_.push_back(log);
        thread_ = std::this_thread::get_id();
    }
    std::mutex mutex;
    std::vector<std::string> lines_;
    std::thread::id thread_;
};

class DesktopLibrary : public ::testing::Test {
protected:
    // The order of these members matters: the library is built from the data folder, and being
    // declared last it is destroyed first, before the callback and the folders it uses.
    engine::FakeHost data, store;
    std::shared_ptr<RecordingCallback> callback = std::make_shared<RecordingCallback>();
    DesktopPublisherLibrary library{data.dataFolder()};

    void start() {
        std::string config =
            R"({"publisher": {"expansionFolder": ")" + store.dataFolder().string() + R"("}})";
        ASSERT_TRUE(library.Init(config, "", callback));
    }
    void putInStore(const std::string& bytes, int version = 3) {
        // Version 3 becomes "main.3.zubotale.obb". The stream is a temporary, so the file is
        // written out and closed by the end of this statement, before a request can read it.
        std::ofstream(store.dataFolder() / ("main." + std::to_string(version) + ".zubotale.obb")) << bytes;
    }
    /// Polls as the game does, until a code or the time runs out.
    float waitForEnd(int64_t id) {
        for (int i = 0; i < 500; ++i) {
            float status = library.GetDownloadStatus(id);
            // Values from 0 to 1 are progress; anything outside that range is a final code and
            // ends the wait. The loop sleeps for about one second in total before giving up.
            if (status < 0 || status > 1) return status;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return library.GetDownloadStatus(id);
    }
};

TEST_F(DesktopLibrary, StartsWithNoStoreAndLogsFromItsOwnThread) {
    start();
    EXPECT_TRUE(library.Create());
    EXPECT_FALSE(library.IsGooglePlayAvailable());
    EXPECT_FALSE(library.IsHuaweiServiceAvailable());
    EXPECT_TRUE(library.ShowNotification(R"({"id":1,"title":"t","text":"x","unixTimeStamp":0})"));
    EXPECT_FALSE(library.ScheduleNotifications("not json"));
    EXPECT_TRUE(library.Release());
    // Counted straight after Release, so the queued log lines must have been delivered by the time
    // it returns.
    ASSERT_EQ(callback->lines().size(), 2u);
    EXPECT_NE(callback->thread(), std::this_thread::get_id());
    EXPECT_FALSE(library.Release());
}

TEST_F(DesktopLibrary, CopiesTheExpansionFileFromTheLocalFolder) {
    start();
    // Three full chunks and five bytes more, so the copy has to handle a last chunk that is only
    // partly filled.
    std::string bytes(3 * DesktopPublisherLibrary::COPY_CHUNK + 5, 'z');
    putInStore(bytes);
    int64_t id = library.CreateDownloadOBBRequest("Zubotale", "", true, 3);
    ASSERT_GT(id, 0);
    EXPECT_EQ(waitForEnd(id), DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED);
    std::ifstream copied(library.GetOBBFilePatch(true, 3), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), bytes);
    // The finished file now stands at the target path, so the same version gives a code instead of
    // a new id.
    EXPECT_EQ(library.CreateDownloadOBBRequest("", "", true, 3),
              DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST);
}

TEST_F(DesktopLibrary, AnswersWithTheCodesWhenItCannotServe) {
    // These calls come before start(), so they must report the missing Init. After it, the same
    // wait fails for another reason: no request is waiting.
    EXPECT_EQ(library.CreateDownloadOBBRequest("", "", true, 3),
              DownloadStatus::ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED);
    EXPECT_EQ(library.GetDownloadStatus(1), DownloadStatus::ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(library.WaitForLastOBBRequest(), DownloadStatus::ANDROID_DOWNLOAD_WAITING_STATUS_ERROR);
    start();
    EXPECT_EQ(library.WaitForLastOBBRequest(), DownloadStatus::ANDROID_DOWNLOAD_WAITING_ERROR);
    EXPECT_EQ(library.GetDownloadStatus(99), DownloadStatus::ANDROID_DOWNLOAD_STATUS_UNKNOWN);
    int64_t missing = library.CreateDownloadOBBRequest("", "", true, 4); // nothing in the folder
    EXPECT_EQ(waitForEnd(missing), DownloadStatus::ANDROID_DOWNLOAD_STATUS_FAILED);
    EXPECT_FALSE(fs::exists(library.GetOBBFilePatch(true, 4)));
}

TEST_F(DesktopLibrary, ARequestMadeDuringACopyWaitsForIt) {
    start();
    // A copy of 64 chunks is likely to be still running when the second request arrives, while the
    // second file is tiny.
    putInStore(std::string(64 * DesktopPublisherLibrary::COPY_CHUNK, 'a'), 3);
    putInStore("small", 5);
    int64_t first = library.CreateDownloadOBBRequest("", "", true, 3);
    int64_t second = library.CreateDownloadOBBRequest("", "", true, 5);
    // Taken only if the first copy is still busy. The second request then has no id yet; polling
    // returns the waiting code until the first copy ends, and after that the id of the second.
    if (second == DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_REQUESTED) {
        int64_t waited = DownloadStatus::ANDROID_DOWNLOAD_STILL_WAITING;
        for (int i = 0; i < 1000 && waited == DownloadStatus::ANDROID_DOWNLOAD_STILL_WAITING; ++i) {
            waited = library.WaitForLastOBBRequest();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(library.GetDownloadStatus(first), DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED);
        second = waited;
    }
    ASSERT_GT(second, first); // the first copy may have ended before the second request
    EXPECT_EQ(waitForEnd(second), DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED);
}

} // namespace
} // namespace zubo
