// The bridge's expansion-file requests: started here, then polled one at a time, once a frame.

#include "services/bridge/quarnel_sdk.h"
#include "services/content_pack/download_status.h"

namespace zubo {

std::string QuarnelSDK::getMainOBBPath(int version) {
    return m_AndroidClassQuarnelSDK->GetOBBFilePatch(true, version);
}

std::shared_ptr<DownloadStatus> QuarnelSDK::downloadMainObb(int version, const std::string& downloadTitle,
                                                            const std::string& downloadDescription) {
    auto request = std::make_shared<DownloadStatus>();
    // A false start has two meanings, told apart by the status: FILE_EXIST returns the request, so
    // that the caller can read its path, and anything else returns null. Neither is queued, since
    // there is nothing to poll.
    if (!request->androidStartDownloadMainOBB(*m_AndroidClassQuarnelSDK, version, downloadTitle,
                                              downloadDescription))
        return request->status() == DownloadStatus::Status::FILE_EXIST ? request : nullptr;
    // A non-null queue also means that a polling routine is running, so a further request just
    // joins the line; a second routine would poll the same head twice a frame.
    if (m_DownloadRequests) {
        m_DownloadRequests->push_back(request);
    } else {
        m_DownloadRequests = std::make_shared<std::deque<std::shared_ptr<DownloadStatus>>>();
        // Queued before the routine starts, because the routine takes the front without checking
        // for an empty queue.
        m_DownloadRequests->push_back(request);
        run(pollDownloadRequests());
    }
    return request;
}

engine::Routine QuarnelSDK::pollDownloadRequests() {
    // Only the head is polled; the others wait their turn.
    while (m_DownloadRequests) {
        co_await engine::endOfFrame();
        DownloadStatus& head = *m_DownloadRequests->front();
        head.androidUpdate(*m_AndroidClassQuarnelSDK);
        if (head.finished()) {
            // The queue may hold the last reference to the request, so head must not be used after
            // this. Dropping the emptied queue ends the loop, and the next download starts a new
            // routine.
            m_DownloadRequests->pop_front();
            if (m_DownloadRequests->empty()) m_DownloadRequests.reset();
        }
    }
}

} // namespace zubo
