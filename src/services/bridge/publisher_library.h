#pragma once
// The publisher's platform library, as the bridge calls it: start-up, store queries, local notifications and
// the expansion-file download. On a phone it is the publisher's own library; on a desktop a stand-in that
// does the same locally; in tests a scripted one. Which one runs is chosen at start-up with `use`.

#include <cstdint>
#include <memory>
#include <string>

namespace zubo {

/// What the library calls back, from threads of its own.
class PublisherCallback {
public:
    virtual ~PublisherCallback() = default;
    virtual void LogDebug(const std::string& log) = 0;
    virtual void LogWarning(const std::string& log) = 0;
    virtual void LogError(const std::string& log) = 0;
};

class PublisherLibrary {
public:
    virtual ~PublisherLibrary() = default;

    /// Binds the library to the game's activity (the window the platform gave the game).
    virtual bool Create() = 0;
    /// Starts the library with its configuration texts; the callback lives as long as the library needs it.
    virtual bool Init(const std::string& config, const std::string& huaweiConfig,
                      std::shared_ptr<PublisherCallback> callback) = 0;
    virtual bool IsGooglePlayAvailable() = 0;
    virtual bool IsHuaweiServiceAvailable() = 0;
    virtual bool Release() = 0;

    /// One notification, or an array of them, as JSON text.
    virtual bool ShowNotification(const std::string& notificationJson) = 0;
    virtual bool ScheduleNotifications(const std::string& notificationsJson) = 0;
    virtual bool CancelAllNotifications() = 0;

    // The expansion file; the codes are those of DownloadStatus.
    virtual std::string GetOBBFilePatch(bool mainFile, int version) = 0;
    /// A download id, or a code.
    virtual int64_t CreateDownloadOBBRequest(const std::string& title, const std::string& description,
                                             bool mainFile, int version) = 0;
    /// The progress 0..1 of a download, or a code.
    virtual float GetDownloadStatus(int64_t downloadId) = 0;
    /// The id of the download that the last request became, or a code.
    virtual int64_t WaitForLastOBBRequest() = 0;

    /// The library in use; the desktop stand-in unless another was chosen.
    static PublisherLibrary& current();
    static std::shared_ptr<PublisherLibrary> shared();
    static void use(std::shared_ptr<PublisherLibrary> library);
};

} // namespace zubo
