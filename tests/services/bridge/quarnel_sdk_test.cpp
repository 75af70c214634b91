/*
 * Runs the bridge against a scripted publisher library and checks both directions of traffic: the
 * calls the bridge makes and the log lines and results that come back. The library has to be
 * installed before the component is added, because adding it wakes the bridge, and the start-up
 * calls are already recorded when add returns. Work handed over from other threads takes a second
 * path: it waits in a queue until world.frame drains it on the main thread. The remaining tests
 * need no world and check the JSON and time conversions by round trip.
 */
#include "services/bridge/quarnel_sdk.h"
#include "services/bridge/quarnel_utils.h"
#include "services/services_fixture.h"

#include "core/save/save_data.h"
#include "core/save/save_manager.h"
#include "core/save/save_utility.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace zubo {
namespace {

using testing::LogRecorder;
using testing::ScriptedLibrary;
using Store = QuarnelSDK::AndroidStoreType;

class BridgeTest : public ::testing::Test {
protected:
    engine::World world;
    LogRecorder log;
    std::shared_ptr<ScriptedLibrary> library = std::make_shared<ScriptedLibrary>();

    // Installs the scripted library first, then adds the component. Set the library's flags, such
    // as initResult or googlePlay, before calling this, since the start has read them by the time
    // it returns.
    QuarnelSDK& startBridge() {
        PublisherLibrary::use(library);
        return world.create("Quarnel").add<QuarnelSDK>();
    }
};

TEST_F(BridgeTest, StartsTheLibraryInOrderAndFindsTheStore) {
    library->googlePlay = true;
    QuarnelSDK& bridge = startBridge();
    EXPECT_EQ(QuarnelSDK::Instance(), &bridge);
    EXPECT_EQ(bridge.AndroidStore(), Store::GOOGLE_PLAY);
    EXPECT_EQ(library->calls, (std::vector<std::string>{"Create", "Init", "IsGooglePlayAvailable"}));
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Quarnel SDK init success"));
    // The bridge hands the library a callback during the start. Calling it here plays the
    // library's side, and the text must reach the log with the "Java: " prefix.
    ASSERT_TRUE(library->callback);
    library->callback->LogWarning("low battery");
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Java: low battery"));
}

// googlePlay is set to true on purpose: the store stays UNKNOWN because the start ends after Init
// and the availability call is never made. The instance is still registered, so callers can reach
// a bridge whose library did not start.
TEST_F(BridgeTest, AFailedInitStopsTheStartAndLeavesTheStoreUnknown) {
    library->initResult = false;
    library->googlePlay = true;
    QuarnelSDK& bridge = startBridge();
    EXPECT_EQ(bridge.AndroidStore(), Store::UNKNOWN);
    EXPECT_EQ(library->calls, (std::vector<std::string>{"Create", "Init"}));
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Quarnel SDK init fail"));
    EXPECT_EQ(QuarnelSDK::Instance(), &bridge);
}

TEST_F(BridgeTest, WakingLoadsTheSaveBeforeAnythingElse) {
    // The save is written as plain stored text under the key ending in "2", without telling
    // SaveManager. The user is therefore absent until waking the bridge loads the stored data.
    SaveData stored(2);
    SaveUtility::SetString(std::string(SaveManager::SAVE_DATA_KEY) + "2",
                           SaveManager::serializeSaveData(&stored).value());
    ASSERT_FALSE(SaveManager::UserExists(2));
    startBridge();
    EXPECT_TRUE(SaveManager::UserExists(2));
}

// Compares the raw number instead of an enumerator, so renumbering the store values would show up
// here.
TEST_F(BridgeTest, AHuaweiDeviceEndsWithStoreValueZero) {
    library->huawei = true;
    EXPECT_EQ(uint8_t(startBridge().AndroidStore()), 0);
}

TEST_F(BridgeTest, ASecondBridgeDestroysItselfWithoutTouchingTheLibrary) {
    QuarnelSDK& first = startBridge();
    // Forgets the first bridge's start-up calls, so an empty list later means the second bridge
    // made none of its own.
    library->calls.clear();
    // The Ref turns false once its object is gone, which is how the test sees the duplicate
    // disappear after one frame.
    engine::Ref<engine::Object> second = &world.create("Quarnel 2");
    second->add<QuarnelSDK>();
    world.frame(1.0 / 60);
    EXPECT_FALSE(second);
    EXPECT_TRUE(library->calls.empty());
    EXPECT_EQ(QuarnelSDK::Instance(), &first);

    // Destroying the registered bridge must release the library and clear the instance. The single
    // "Release" also shows that the duplicate's earlier destruction did not release it.
    engine::destroy(&first.object());
    world.frame(1.0 / 60);
    EXPECT_EQ(library->calls, std::vector<std::string>{"Release"});
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Quarnel SDK release success"));
    EXPECT_EQ(QuarnelSDK::Instance(), nullptr);
}

TEST_F(BridgeTest, NotificationsGoAsJsonAndFailuresBecomeFalse) {
    QuarnelSDK& bridge = startBridge();
    EXPECT_TRUE(bridge.showNotification(LocalNotification(7, "Zubo", "misses you")));
    EXPECT_EQ(library->texts.back(), R"({"id":7,"title":"Zubo","text":"misses you","unixTimeStamp":0})");
    library->notificationResult = false;
    // An empty plan is still passed on, as the JSON text "[]", and the result comes from the
    // library's answer. The same notificationResult then makes the cancel call fail as well.
    EXPECT_FALSE(bridge.scheduleNotifications({}));
    EXPECT_EQ(library->texts.back(), "[]");
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Quarnel SDK shedule notifications failed."));
    EXPECT_FALSE(bridge.cancelAllNotifications());
    EXPECT_TRUE(log.has(engine::LogLevel::Message, "Quarnel SDK cancel all notifications failed."));
}

TEST(QuarnelUtils, ArraysRoundTripThroughTheirBareJson) {
    std::vector<LocalNotification> plan{
        LocalNotification(1, "a", "b"),
        LocalNotification(2, "c \"d\"", "e", DateTime{2026, 3, 1, 12, 0, 0, 250, DateTime::Kind::Utc})};
    // The array is written bare, with no wrapping object. A notification without a date gets the
    // timestamp 0, and quotes inside a title are escaped. Noon on 1 March 2026 UTC is 1772366400
    // seconds after the epoch, so the extra 250 milliseconds give 1772366400250.
    std::string json = QuarnelUtils::ArrayToJSON(plan);
    EXPECT_EQ(json, R"([{"id":1,"title":"a","text":"b","unixTimeStamp":0},)"
                    R"({"id":2,"title":"c \"d\"","text":"e","unixTimeStamp":1772366400250}])");
    EXPECT_EQ(QuarnelUtils::JSONToArray<LocalNotification>(json), plan);
    EXPECT_EQ(QuarnelUtils::ArrayToJSON(std::vector<LocalNotification>{}), "[]");
}

TEST(QuarnelUtils, UniversalAndLocalTimesMeetAtTheSameInstant) {
    DateTime epoch{1970, 1, 1, 0, 0, 0, 0, DateTime::Kind::Utc};
    EXPECT_EQ(QuarnelUtils::ConvertDateTimeToUnixTimeMillis(epoch), 0);
    // Converting back yields a local time, so its fields depend on the machine's time zone. The
    // test therefore checks the kind and the return trip instead of fixed hours.
    DateTime local = QuarnelUtils::ConvertUnixTimeMillisToDateTime(1772366400250);
    EXPECT_EQ(local.kind, DateTime::Kind::Local);
    EXPECT_EQ(QuarnelUtils::ConvertDateTimeToUnixTimeMillis(local), 1772366400250);
    local.kind = DateTime::Kind::Unspecified; // counts as local
    EXPECT_EQ(QuarnelUtils::ConvertDateTimeToUnixTimeMillis(local), 1772366400250);
}

class MainThreadInvokeTest : public BridgeTest {};

// Four threads queue 250 numbered actions each, 1000 in all. Order is promised within one thread
// and not between threads, so the results are split by thread before they are checked for sorting.
TEST_F(MainThreadInvokeTest, ActionsFromSeveralThreadsAllRunNextFrameInEachThreadsOrder) {
    startBridge();
    constexpr int threads = 4, perThread = 250;
    std::vector<std::pair<int, int>> ran; // touched only on the main thread
    std::vector<std::thread> producers;
    for (int t = 0; t < threads; ++t)
        producers.emplace_back([t, &ran] {
            for (int i = 0; i < perThread; ++i)
                QuarnelSDK::MainThreadInvoke([t, i, &ran] { ran.emplace_back(t, i); });
        });
    for (auto& p : producers)
        p.join();
    // All producers have finished by now, yet nothing has run: queuing must not execute the action
    // on the calling thread.
    EXPECT_TRUE(ran.empty());
    world.frame(1.0 / 60);
    ASSERT_EQ(ran.size(), size_t(threads * perThread));
    for (int t = 0; t < threads; ++t) {
        std::vector<int> order;
        for (auto& [thread, i] : ran)
            if (thread == t) order.push_back(i);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "thread " << t;
        EXPECT_EQ(order.size(), size_t(perThread));
    }
}

// Frames drain the queue while another thread is still filling it. The plain int ran needs no lock
// because the actions run inside world.frame on this thread, while queued is shared and so is
// atomic.
TEST_F(MainThreadInvokeTest, ActionsQueuedWhileFramesRunAreNeverLeftWaiting) {
    startBridge();
    std::atomic<int> queued{0};
    int ran = 0;
    std::thread producer([&] {
        for (int i = 0; i < 2000; ++i) {
            QuarnelSDK::MainThreadInvoke([&ran] { ++ran; });
            // Counted after the action is queued, so a count of 2000 means all of them are in the
            // queue or have already run.
            ++queued;
        }
    });
    while (queued < 2000)
        world.frame(1.0 / 60);
    producer.join();
    // The last actions may have been queued after the loop's final drain, so one more frame
    // collects them before counting.
    world.frame(1.0 / 60);
    EXPECT_EQ(ran, 2000);
}

TEST_F(MainThreadInvokeTest, AThrowingActionIsLoggedAndTheRestStillRun) {
    startBridge();
    std::vector<int> ran;
    QuarnelSDK::MainThreadInvoke([&] { ran.push_back(1); });
    // The middle action throws. The drain must catch it, log its message and go on to the third,
    // giving 1 and 3.
    QuarnelSDK::MainThreadInvoke([] { throw std::runtime_error("no such method"); });
    QuarnelSDK::MainThreadInvoke([&] { ran.push_back(3); });
    world.frame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "MainThreadInvoke: an action failed: no such method"));
}

TEST_F(MainThreadInvokeTest, WithoutABridgeTheActionIsDroppedWithAnError) {
    bool ran = false;
    QuarnelSDK::MainThreadInvoke([&] { ran = true; });
    // The bridge starts only after the action was queued. Had the action been kept instead of
    // dropped, this frame would run it.
    QuarnelSDK& bridge = startBridge();
    world.frame(1.0 / 60);
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    (void)bridge;
}

TEST_F(MainThreadInvokeTest, AnActionMayQueueAnotherThatRunsInTheSameDrain) {
    startBridge();
    std::vector<int> ran;
    QuarnelSDK::MainThreadInvoke([&] {
        ran.push_back(1);
        // Queued from inside a running action. A single frame must give 1 and 2, so the queue has
        // to accept additions during a drain and the drain has to look again before it ends.
        QuarnelSDK::MainThreadInvoke([&] { ran.push_back(2); });
    });
    world.frame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace zubo
