/*
 * Covers the life of a download request, first alone and then through the bridge's queue. The
 * library's numbers carry several meanings: a named code selects a state, while another number can
 * be a download id or, when polling, a fraction. Each table feeds one such number through a fresh
 * request and checks the resulting state. The request must be started before it is updated,
 * because its first state decides whether an update asks about a waiting request or a running
 * download. The bridge tests then show which requests are queued and in what order they are
 * polled.
 */
#include "services/bridge/quarnel_sdk.h"
#include "services/content_pack/download_status.h"
#include "services/services_fixture.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace zubo {
namespace {

using Status = DownloadStatus::Status;
using testing::ScriptedLibrary;

// The start returns whether there is anything left to poll: true for REQUESTED and DOWNLOADING,
// false for an error or a file that already exists. A number outside the named codes, here 17, is
// taken as the download's id.
TEST(DownloadStatus, TheRequestCodesChooseTheFirstState) {
    struct Case {
        int64_t code;
        Status status;
        bool running;
    } cases[] = {
        {DownloadStatus::ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED, Status::ERROR, false},
        {DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_REQUESTED, Status::REQUESTED, true},
        {DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST, Status::FILE_EXIST, false},
        {17, Status::DOWNLOADING, true},
    };
    engine::World world;
    testing::LogRecorder log;
    for (const Case& c : cases) {
        // Each case gets its own library and request, so no leftover answer or state passes from
        // one case to the next.
        ScriptedLibrary library;
        library.createResults = {c.code};
        DownloadStatus request;
        EXPECT_EQ(request.androidStartDownloadMainOBB(library, 610650, "Zubotale", "More worlds"), c.running);
        EXPECT_EQ(request.status(), c.status) << c.code;
        // The path is filled in for every outcome, errors included. It ends in the version passed
        // to the start: 610650 gives main.610650.
        EXPECT_EQ(request.mainOBBPath(), "/obb/main.610650");
        EXPECT_TRUE(
            log.has(engine::LogLevel::Message, "download obb request result = " + std::to_string(c.code)));
        if (c.status == Status::DOWNLOADING) {
            EXPECT_EQ(request.downloadId(), 17);
        }
    }
}

// A poll returns one float for both purposes. An ordinary fraction such as 0.42 becomes the
// percentage, while the named codes end the download. A negative number that is no named code,
// here -5, keeps the download running and shows 0 instead of a negative percentage.
TEST(DownloadStatus, PollsOfADownloadFollowTheStatusCodes) {
    struct Case {
        float result;
        Status status;
        float percent;
    } cases[] = {
        {0.42f, Status::DOWNLOADING, 0.42f},
        {DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED, Status::DOWNLOAD_SUCCESS, 1},
        {DownloadStatus::ANDROID_DOWNLOAD_STATUS_FAILED, Status::DOWNLOAD_FAILED, 0},
        {DownloadStatus::ANDROID_DOWNLOAD_STATUS_UNKNOWN, Status::ERROR, 0},
        {DownloadStatus::ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED, Status::ERROR, 0},
        {-5, Status::DOWNLOADING, 0},
    };
    engine::World world;
    testing::LogRecorder log;
    for (const Case& c : cases) {
        ScriptedLibrary library;
        // Answering the start with 17 puts the request straight into DOWNLOADING, so the update
        // below asks for that id's status.
        library.createResults = {17};
        library.statusResults = {c.result};
        DownloadStatus request;
        request.androidStartDownloadMainOBB(library, 1, "", "");
        request.androidUpdate(library);
        EXPECT_EQ(request.status(), c.status) << c.result;
        EXPECT_FLOAT_EQ(request.downloadPercentStatus(), c.percent) << c.result;
        EXPECT_EQ(library.calls.back(), "GetDownloadStatus 17");
    }
}

// Starting with the requested code leaves no download id yet, so the update asks the library how
// the wait is going. The still-waiting code changes nothing, the three failure codes end in ERROR,
// and any other number, here 23, becomes the id of a running download.
TEST(DownloadStatus, AWaitingRequestBecomesADownloadOrAnError) {
    struct Case {
        int64_t result;
        Status status;
    } cases[] = {
        {DownloadStatus::ANDROID_DOWNLOAD_STILL_WAITING, Status::REQUESTED},
        {DownloadStatus::ANDROID_DOWNLOAD_WAITING_STATUS_ERROR, Status::ERROR},
        {DownloadStatus::ANDROID_DOWNLOAD_WAITING_ERROR, Status::ERROR},
        {DownloadStatus::ANDROID_DOWNLOAD_WAITING_STATUS_DENIED, Status::ERROR},
        {23, Status::DOWNLOADING},
    };
    engine::World world;
    testing::LogRecorder log;
    for (const Case& c : cases) {
        ScriptedLibrary library;
        library.createResults = {DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_REQUESTED};
        library.waitResults = {c.result};
        DownloadStatus request;
        request.androidStartDownloadMainOBB(library, 1, "", "");
        request.androidUpdate(library);
        EXPECT_EQ(request.status(), c.status) << c.result;
        if (c.status == Status::DOWNLOADING) {
            EXPECT_EQ(request.downloadId(), 23);
        }
    }
}

class BridgeDownloads : public ::testing::Test {
protected:
    engine::World world;
    testing::LogRecorder log;
    std::shared_ptr<ScriptedLibrary> library = std::make_shared<ScriptedLibrary>();
    QuarnelSDK* bridge = nullptr;
    // Installs the library before adding the bridge, which uses it as soon as it wakes.
    void SetUp() override {
        PublisherLibrary::use(library);
        bridge = &world.create("Quarnel").add<QuarnelSDK>();
    }
};

TEST_F(BridgeDownloads, AnExistingFileIsReturnedUnqueuedAndAnErrorGivesNothing) {
    library->createResults = {DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST,
                              DownloadStatus::ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED};
    // A file that is already there needs no polling, so the caller gets the request in its final
    // state. The second call meets the error code and returns null, so callers must check the
    // pointer.
    auto existing = bridge->downloadMainObb(610650, "", "");
    ASSERT_TRUE(existing);
    EXPECT_EQ(existing->status(), Status::FILE_EXIST);
    EXPECT_EQ(bridge->downloadMainObb(610650, "", ""), nullptr);
    // Gives the queue three chances to poll. The count of status calls must still be zero, which
    // shows that neither request was queued.
    world.runFrames(3);
    EXPECT_EQ(std::count_if(library->calls.begin(), library->calls.end(),
                            [](auto& c) { return c.starts_with("GetDownloadStatus"); }),
              0);
    // Both of these calls give an empty result here, a path without text and a null request, so
    // callers need to handle that.
    EXPECT_EQ(bridge->getODRPath("level"), "");
    EXPECT_EQ(bridge->downloadODR("level", "tag"), nullptr);
}

// The scripted answers are shared by both requests and used in order. Frame one asks about 5 and
// gets 0.5, frame two asks about 5 again and gets the finished code, and frame three moves on to 6
// and gets 0.25. Polling both in one frame would hand the second request an answer meant for the
// first.
TEST_F(BridgeDownloads, QueuedRequestsArePolledOneAtATimeUntilFinal) {
    library->createResults = {5, 6};
    library->statusResults = {0.5f, DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED, 0.25f};
    auto first = bridge->downloadMainObb(1, "", "");
    auto second = bridge->downloadMainObb(1, "", "");
    world.frame(1.0 / 60);
    EXPECT_EQ(library->calls.back(), "GetDownloadStatus 5");
    EXPECT_FLOAT_EQ(first->downloadPercentStatus(), 0.5f);
    world.frame(1.0 / 60);
    EXPECT_EQ(first->status(), Status::DOWNLOAD_SUCCESS);
    world.frame(1.0 / 60);
    EXPECT_EQ(library->calls.back(), "GetDownloadStatus 6");
    EXPECT_FLOAT_EQ(second->downloadPercentStatus(), 0.25f);
}

} // namespace
} // namespace zubo
