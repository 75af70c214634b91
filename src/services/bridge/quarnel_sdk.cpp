/*
 * Ties the game to the publisher's library through one component that outlives scene changes. The
 * first component to wake becomes the live instance, publishes its queue and starts the library;
 * its destroy releases the library and withdraws the queue. In between, each frame drains the
 * actions that MainThreadInvoke has put in the queue. MainThreadInvoke finds the queue through
 * liveQueue and its lock, not through the component, so callers on other threads never touch the
 * instance. Notification calls go straight to the library and report failure as false plus a log
 * line.
 */
#include "services/bridge/quarnel_sdk.h"

#include "core/save/save_manager.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"

#include <mutex>

namespace zubo {
namespace {

// Set by the first component to wake and cleared by that component's destroy; a duplicate leaves
// it alone.
engine::Global<engine::Ref<QuarnelSDK>> sm_Instance;

// The live queue is read by other threads, so it is published under a lock of its own.
std::mutex liveQueueMutex;
// Shares ownership with the component, so a thread that copied the pointer just before destroy
// still pushes into a queue that exists.
engine::Global<std::shared_ptr<QuarnelSDK::InvokeQueue>> liveQueue;

// Null withdraws the queue: from then on MainThreadInvoke drops what it is given.
void publishQueue(std::shared_ptr<QuarnelSDK::InvokeQueue> queue) {
    std::lock_guard lock(liveQueueMutex);
    liveQueue = std::move(queue);
}

/// Runs a notification call, turning a false result or an exception into false and a log line.
template <class F> bool notificationCall(const char* failure, F call) {
    try {
        if (call()) return true;
        engine::log::message("{}", failure);
    } catch (const std::exception& e) {
        engine::log::error("{} {}", failure, e.what());
    }
    return false;
}

} // namespace

ENGINE_TYPE(QuarnelSDK, engine::Component) {
    type.field("m_Config", &QuarnelSDK::m_Config);
    type.field("m_HuaweiAgConnectServicesConfig", &QuarnelSDK::m_HuaweiAgConnectServicesConfig);
}

void QuarnelSDK::QuarnelAndroidCallback::LogDebug(const std::string& log) {
    engine::log::write(engine::LogLevel::Message, "Java: " + log);
}
void QuarnelSDK::QuarnelAndroidCallback::LogWarning(const std::string& log) {
    engine::log::write(engine::LogLevel::Warning, "Java: " + log);
}
void QuarnelSDK::QuarnelAndroidCallback::LogError(const std::string& log) {
    engine::log::write(engine::LogLevel::Error, "Java: " + log);
}

QuarnelSDK* QuarnelSDK::Instance() {
    return sm_Instance.get().get();
}

void QuarnelSDK::wake() {
    // A duplicate removes itself and returns before live_ is set, so its own destroy neither
    // releases the library nor clears the first component's instance.
    if (Instance()) {
        object().setActive(false);
        engine::destroy(&object());
        return;
    }
    object().keepAcrossLoads();
    sm_Instance = this;
    live_ = true;
    // Published before init, so that work handed over while the library is still starting is
    // already accepted.
    publishQueue(m_MainThreadInvokeQueue);
    init();
}

void QuarnelSDK::init() {
    // The save comes first, before anything else of the game reads it. Loaded only once: reading the
    // stored slots again would throw away what was changed since.
    SaveManager::Init();
    m_AndroidCallback = std::make_shared<QuarnelAndroidCallback>();
    m_AndroidClassQuarnelSDK = PublisherLibrary::shared();
    m_AndroidClassQuarnelSDK->Create();
    // The library receives the contents of the two configuration files, not their paths.
    if (!m_AndroidClassQuarnelSDK->Init(readConfig(m_Config), readConfig(m_HuaweiAgConnectServicesConfig),
                                        m_AndroidCallback)) {
        engine::log::message("Quarnel SDK init fail");
        return;
    }
    // Google Play is asked first: a device that offers both services counts as GOOGLE_PLAY, and
    // the Huawei question is not put.
    if (m_AndroidClassQuarnelSDK->IsGooglePlayAvailable())
        m_AndroidStore = AndroidStoreType::GOOGLE_PLAY;
    else if (m_AndroidClassQuarnelSDK->IsHuaweiServiceAvailable())
        m_AndroidStore = AndroidStoreType::HUAWEI_APP_GALLERY;
    engine::log::message("Quarnel SDK init success");
}

// An empty path, a world without resources and a file that cannot be read all give an empty
// string, so init needs no separate error branch.
std::string QuarnelSDK::readConfig(const std::string& path) const {
    if (path.empty() || !world().hasResources()) return {};
    return world().resources().readFile(path).value_or(std::string());
}

void QuarnelSDK::destroy() {
    // live_ is false for a duplicate and after a first destroy, so the library is released once
    // per live component.
    if (!live_) return;
    release();
    live_ = false;
    publishQueue(nullptr);
    sm_Instance = nullptr;
}

void QuarnelSDK::release() {
    bool released = m_AndroidClassQuarnelSDK->Release();
    engine::log::message("{}", released ? "Quarnel SDK release success" : "Quarnel SDK release fail");
}

void QuarnelSDK::MainThreadInvoke(std::function<void()> action) {
    std::shared_ptr<InvokeQueue> queue;
    {
        // Held just long enough to copy the pointer; the push happens outside the lock.
        std::lock_guard lock(liveQueueMutex);
        queue = liveQueue.get();
    }
    if (!queue) {
        engine::log::error("MainThreadInvoke: no publisher bridge is running; the action is dropped");
        return;
    }
    // Enqueue before raising the flag: a drain that sees the flag finds the action.
    queue->actions.push(std::move(action));
    queue->waiting.store(true);
}

void QuarnelSDK::frame() {
    drainMainThreadQueue();
}

void QuarnelSDK::drainMainThreadQueue() {
    InvokeQueue& queue = *m_MainThreadInvokeQueue;
    // A frame without waiting work costs one atomic load and leaves the queue alone.
    if (!queue.waiting.load()) return;
    // Cleared before emptying: an action queued from now on raises it again for the next drain.
    queue.waiting.store(false);
    // An action that itself calls MainThreadInvoke adds to this same queue, so its work can run
    // within this drain; the flag it raised then makes the next frame look once more, perhaps at
    // an empty queue.
    while (auto action = queue.actions.tryPop()) {
        // Failures are caught per action, so one that throws does not keep those behind it from
        // running.
        try {
            (*action)();
        } catch (const std::exception& e) {
            engine::log::error("MainThreadInvoke: an action failed: {}", e.what());
        } catch (...) {
            engine::log::error("MainThreadInvoke: an action failed");
        }
    }
}

bool QuarnelSDK::showNotification(const LocalNotification& notification) {
    // The conversion to JSON happens inside the guarded call, so an exception thrown there also
    // ends as false and a log line.
    return notificationCall("Quarnel SDK show notification failed.", [&] {
        engine::PlainSaveContext context;
        return m_AndroidClassQuarnelSDK->ShowNotification(
            engine::toJson(engine::Codec<LocalNotification>::write(notification, context)));
    });
}

bool QuarnelSDK::scheduleNotifications(const std::vector<LocalNotification>& notificationsPlan) {
    return notificationCall("Quarnel SDK shedule notifications failed.", [&] {
        // ArrayToJSON strips its wrapper record, so two notifications arrive as [{...},{...}] and
        // not as {"array":[...]}.
        return m_AndroidClassQuarnelSDK->ScheduleNotifications(QuarnelUtils::ArrayToJSON(notificationsPlan));
    });
}

bool QuarnelSDK::cancelAllNotifications() {
    return notificationCall("Quarnel SDK cancel all notifications failed.",
                            [&] { return m_AndroidClassQuarnelSDK->CancelAllNotifications(); });
}

std::string QuarnelSDK::getODRPath(const std::string&) {
    return {};
}

std::shared_ptr<DownloadStatus> QuarnelSDK::downloadODR(const std::string&, const std::string&) {
    return nullptr;
}

} // namespace zubo
