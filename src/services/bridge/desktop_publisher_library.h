#pragma once
// The publisher library's stand-in on a desktop. It starts a thread of its own, through which it logs and
// copies; no app store is found; notifications are kept in its log; and the expansion file is "downloaded"
// by copying it from a local folder named in the configuration ({"publisher": {"expansionFolder": DIR}}).
// One copy runs at a time: a request made meanwhile waits, and WaitForLastOBBRequest starts it once the
// running copy has ended.

#include "services/bridge/publisher_library.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace zubo {

class DesktopPublisherLibrary : public PublisherLibrary {
public:
    /// Expansion files are put in `dataFolder`.
    explicit DesktopPublisherLibrary(std::filesystem::path dataFolder);
    ~DesktopPublisherLibrary() override;

    bool Create() override { return true; }
    bool Init(const std::string& config, const std::string& huaweiConfig,
              std::shared_ptr<PublisherCallback> callback) override;
    bool IsGooglePlayAvailable() override { return false; }
    bool IsHuaweiServiceAvailable() override { return false; }
    bool Release() override;
    bool ShowNotification(const std::string& notificationJson) override;
    bool ScheduleNotifications(const std::string& notificationsJson) override;
    bool CancelAllNotifications() override;
    std::string GetOBBFilePatch(bool mainFile, int version) override;
    int64_t CreateDownloadOBBRequest(const std::string& title, const std::string& description, bool mainFile,
                                     int version) override;
    float GetDownloadStatus(int64_t downloadId) override;
    int64_t WaitForLastOBBRequest() override;

    /// Bytes copied per step of a download.
    static constexpr size_t COPY_CHUNK = 64 * 1024;

private:
    struct Download {
        std::filesystem::path source, target;
        float progress = 0;
        bool done = false, failed = false;
    };
    struct Request {
        bool mainFile = true;
        int version = 0;
    };
    std::string fileName(bool mainFile, int version) const;
    int64_t startCopy(bool mainFile, int version);
    void copy(int64_t id);
    bool copyRunning() const;
    void post(std::function<void()> job);
    void workerLoop();
    void log(const std::string& line);

    std::filesystem::path dataFolder_;
    mutable std::mutex mutex_;
    std::condition_variable wakeWorker_;
    std::vector<std::function<void()>> jobs_;
    bool initialised_ = false, stopping_ = false;
    std::filesystem::path expansionFolder_;
    std::shared_ptr<PublisherCallback> callback_;
    std::map<int64_t, Download> downloads_;
    int64_t nextId_ = 1;
    std::optional<Request> waiting_;
    std::thread worker_;
};

} // namespace zubo
