#pragma once
// One request for the main expansion file: started through the publisher library, then polled once a frame
// until it reaches a final state. Also the library's return codes.

#include <cstdint>
#include <string>

namespace zubo {

class PublisherLibrary;

class DownloadStatus {
public:
    enum class Status : int16_t {
        NONE = 0,
        ERROR = 1,
        REQUESTED = 2,
        FILE_EXIST = 3,
        DOWNLOADING = 4,
        DOWNLOAD_SUCCESS = 5,
        DOWNLOAD_FAILED = 6,
    };

    // Codes of CreateDownloadOBBRequest.
    static constexpr int64_t ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED = -9917518;
    static constexpr int64_t ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST = -9913254;
    static constexpr int64_t ANDROID_DOWNLOAD_OBB_FILE_REQUESTED = -9331254;
    // Codes of WaitForLastOBBRequest.
    static constexpr int64_t ANDROID_DOWNLOAD_WAITING_ERROR = -2942267;
    static constexpr int64_t ANDROID_DOWNLOAD_STILL_WAITING = -6412267;
    static constexpr int64_t ANDROID_DOWNLOAD_WAITING_STATUS_ERROR = -5661231;
    static constexpr int64_t ANDROID_DOWNLOAD_WAITING_STATUS_DENIED = -1107358;
    // Codes of GetDownloadStatus; any other non-negative value is the progress.
    static constexpr float ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED = -1000;
    static constexpr float ANDROID_DOWNLOAD_STATUS_FAILED = -1;
    static constexpr float ANDROID_DOWNLOAD_STATUS_UNKNOWN = -2;
    static constexpr float ANDROID_DOWNLOAD_STATUS_FINISHED = 1000;

    Status status() const { return m_Status; }
    float downloadPercentStatus() const { return m_DownloadPercentStatus; }
    const std::string& mainOBBPath() const { return m_MainOBBPath; }
    int64_t downloadId() const { return m_DownloadId; }

    /// Starts the request; true while it runs (requested or downloading).
    bool androidStartDownloadMainOBB(PublisherLibrary& quarnelSDK, int version,
                                     const std::string& downloadTitle,
                                     const std::string& downloadDescription);
    /// Advances the request by one poll.
    void androidUpdate(PublisherLibrary& quarnelSDK);
    /// ERROR, FILE_EXIST, DOWNLOAD_SUCCESS or DOWNLOAD_FAILED: nothing changes any more.
    bool finished() const;

private:
    void updateDownloading(PublisherLibrary& quarnelSDK);
    void updateRequested(PublisherLibrary& quarnelSDK);

    int64_t m_DownloadId = 0;
    Status m_Status = Status::NONE;
    float m_DownloadPercentStatus = 0;
    std::string m_MainOBBPath;
};

} // namespace zubo
