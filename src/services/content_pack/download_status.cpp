/*
 * Turns the publisher library's numeric answers into the states of one download. Starting a
 * request leads either to a final state, to REQUESTED, or straight to DOWNLOADING when the library
 * returns an identifier at once. Each androidUpdate then asks the one question that fits the
 * present state: REQUESTED waits for an identifier, and DOWNLOADING uses that identifier to read
 * the progress. In any other state an update does nothing.
 */
#include "services/content_pack/download_status.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "services/bridge/publisher_library.h"

namespace zubo {

bool DownloadStatus::androidStartDownloadMainOBB(PublisherLibrary& quarnelSDK, int version,
                                                 const std::string& downloadTitle,
                                                 const std::string& downloadDescription) {
    // Stored before the outcome is known, so the path is also there when the file already exists.
    m_MainOBBPath = quarnelSDK.GetOBBFilePatch(true, version);
    int64_t result = quarnelSDK.CreateDownloadOBBRequest(downloadTitle, downloadDescription, true, version);
    engine::log::message("download obb request result = {}", result);
    switch (result) {
    case ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED:
        m_Status = Status::ERROR;
        return false;
    case ANDROID_DOWNLOAD_OBB_FILE_REQUESTED:
        m_Status = Status::REQUESTED;
        return true;
    case ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST:
        // Returns false because nothing is left to poll; the caller has to read the status to tell
        // this from an error.
        m_Status = Status::FILE_EXIST;
        return false;
    default:
        // A value that matches none of the codes is the identifier of a download already under
        // way, so REQUESTED is skipped.
        m_DownloadId = result;
        m_Status = Status::DOWNLOADING;
        return true;
    }
}

// Makes at most one change of state per call: a request that receives its identifier now has its
// progress read at the next call.
void DownloadStatus::androidUpdate(PublisherLibrary& quarnelSDK) {
    if (m_Status == Status::DOWNLOADING)
        updateDownloading(quarnelSDK);
    else if (m_Status == Status::REQUESTED)
        updateRequested(quarnelSDK);
}

void DownloadStatus::updateDownloading(PublisherLibrary& quarnelSDK) {
    float x = quarnelSDK.GetDownloadStatus(m_DownloadId);
    // Progress and the finished code are both non-negative, so the finished code is singled out
    // first: 0.25 is stored as it is, while 1000 becomes a progress of 1 and DOWNLOAD_SUCCESS.
    if (x >= 0) {
        if (engine::mathf::approximately(x, ANDROID_DOWNLOAD_STATUS_FINISHED)) {
            m_DownloadPercentStatus = 1;
            m_Status = Status::DOWNLOAD_SUCCESS;
        } else {
            m_DownloadPercentStatus = x;
        }
    } else if (engine::mathf::approximately(x, ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED) ||
               engine::mathf::approximately(x, ANDROID_DOWNLOAD_STATUS_UNKNOWN)) {
        m_Status = Status::ERROR;
    } else if (engine::mathf::approximately(x, ANDROID_DOWNLOAD_STATUS_FAILED)) {
        m_Status = Status::DOWNLOAD_FAILED;
    }
}

void DownloadStatus::updateRequested(PublisherLibrary& quarnelSDK) {
    int64_t a = quarnelSDK.WaitForLastOBBRequest();
    switch (a) {
    // The state stays REQUESTED, so the next poll repeats the question.
    case ANDROID_DOWNLOAD_STILL_WAITING:
        break;
    case ANDROID_DOWNLOAD_WAITING_STATUS_ERROR:
    case ANDROID_DOWNLOAD_WAITING_ERROR:
    case ANDROID_DOWNLOAD_WAITING_STATUS_DENIED:
        m_Status = Status::ERROR;
        break;
    default:
        // Whatever is not one of the codes above is the identifier that updateDownloading needs.
        m_DownloadId = a;
        m_Status = Status::DOWNLOADING;
    }
}

// A request that was never started is in NONE and does not count as finished.
bool DownloadStatus::finished() const {
    return m_Status == Status::ERROR || m_Status == Status::FILE_EXIST ||
           m_Status == Status::DOWNLOAD_SUCCESS || m_Status == Status::DOWNLOAD_FAILED;
}

} // namespace zubo
