#pragma once
// The game's side of the publisher's platform library: one component, kept across scene loads, that loads
// the save data, starts the library, finds out which app store the device offers, forwards local
// notifications, offers the expansion-file download and releases the library when it goes. It also owns the
// queue through which the library's threads hand work to the main thread.

#include "engine/base/concurrent_queue.h"
#include "engine/scene/component.h"
#include "services/bridge/local_notification.h"
#include "services/bridge/publisher_library.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zubo {

class DownloadStatus;

class QuarnelSDK : public engine::Component {
public:
    /// The Huawei store has the value of UNKNOWN, so a test for a known store treats it as unknown.
    enum class AndroidStoreType : uint8_t { UNKNOWN = 0, GOOGLE_PLAY = 1, HUAWEI_APP_GALLERY = 0 };

    /// Writes the library's log lines to the game's log, from the library's own threads.
    class QuarnelAndroidCallback : public PublisherCallback {
    public:
        void LogDebug(const std::string& log) override;
        void LogWarning(const std::string& log) override;
        void LogError(const std::string& log) override;
    };

    /// Content paths of the library's two configuration texts.
    std::string m_Config = "services.json";
    std::string m_HuaweiAgConnectServicesConfig;

    /// The live bridge, or null.
    static QuarnelSDK* Instance();
    AndroidStoreType AndroidStore() const { return m_AndroidStore; }

    /// Runs the action on the main thread at the live bridge's next frame, after those queued before it.
    /// Any thread may call it; without a live bridge the action is dropped with an error.
    static void MainThreadInvoke(std::function<void()> action);

    bool showNotification(const LocalNotification& notification);
    bool scheduleNotifications(const std::vector<LocalNotification>& notificationsPlan);
    bool cancelAllNotifications();

    // The expansion file.
    std::string getMainOBBPath(int version);
    /// The running request; the request itself when the file is already there; null when it failed.
    std::shared_ptr<DownloadStatus> downloadMainObb(int version, const std::string& downloadTitle,
                                                    const std::string& downloadDescription);
    /// On-demand resources are not offered here: always "" and null.
    std::string getODRPath(const std::string& resourceName);
    std::shared_ptr<DownloadStatus> downloadODR(const std::string& resourceName, const std::string& tag);

    void wake() override;
    void frame() override;
    void destroy() override;

    /// Thread-safe queue and its waiting flag; shared with the threads that hand work over.
    struct InvokeQueue {
        engine::ConcurrentQueue<std::function<void()>> actions;
        std::atomic<bool> waiting{false};
    };

private:
    void init();
    void release();
    std::string readConfig(const std::string& path) const;
    void drainMainThreadQueue();
    engine::Routine pollDownloadRequests();

    std::shared_ptr<PublisherLibrary> m_AndroidClassQuarnelSDK;
    std::shared_ptr<QuarnelAndroidCallback> m_AndroidCallback;
    std::shared_ptr<std::deque<std::shared_ptr<DownloadStatus>>> m_DownloadRequests;
    AndroidStoreType m_AndroidStore = AndroidStoreType::UNKNOWN;
    std::shared_ptr<InvokeQueue> m_MainThreadInvokeQueue = std::make_shared<InvokeQueue>();
    bool live_ = false;
};

} // namespace zubo
