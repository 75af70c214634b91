/*
 * Follows one download request and mounts the content pack it delivers. The request is handed in
 * through watch and looked at each frame; its success starts loadPack, which checks the archive on
 * another thread and mounts it from a routine. The outcome of the download is also written to the
 * preferences. Static callers reach the state through the single live instance, which the first
 * component to wake claims.
 */
#include "services/content_pack/dlc_manager.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/pack_check.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/host/preference_store.h"
#include "engine/scene/world.h"
#include "services/content_pack/download_status.h"

namespace zubo {
namespace {

engine::Global<engine::Ref<DLCManager>> sm_Instance;

} // namespace

ENGINE_TYPE(DLCManager, engine::Component) {
    type.operation("Init", &DLCManager::Init);
}

DLCManager* DLCManager::Instance() {
    return sm_Instance.get().get();
}

void DLCManager::StartDownload() {}

void DLCManager::Init() {}

float DLCManager::GetDownloadPercent() {
    DLCManager* loader = Instance();
    if (!loader) return 0;
    // Tested before the request, because frame lets go of the request when the download succeeds
    // and a loaded pack must still read as 1.
    if (loader->packLoaded_) return 1;
    return loader->m_DownloadStatusObject ? loader->m_DownloadStatusObject->downloadPercentStatus() : 0;
}

void DLCManager::watch(std::shared_ptr<DownloadStatus> request) {
    m_DownloadStatusObject = std::move(request);
}

void DLCManager::wake() {
    if (Instance()) {
        object().setActive(false);
        engine::destroy(&object());
        return;
    }
    object().keepAcrossLoads();
    sm_Instance = this;
    live_ = true;
}

void DLCManager::destroy() {
    // A duplicate never became live, so its removal must not clear the instance that the first
    // component set.
    if (live_) sm_Instance = nullptr;
}

void DLCManager::frame() {
    if (!m_DownloadStatusObject) return;
    // A request that ends in ERROR stays watched.
    switch (m_DownloadStatusObject->status()) {
    case DownloadStatus::Status::DOWNLOAD_SUCCESS:
        // loadPack takes the path by value, so the routine keeps its own copy when the request is
        // dropped on the next line.
        run(loadPack(m_DownloadStatusObject->mainOBBPath()));
        m_DownloadStatusObject.reset();
        // The key records that the download succeeded; the archive has not been checked or mounted
        // at this point. A failed download deletes the key.
        world().host().preferences().setInt(CHECK_DOWNLOAD_KEY, 1);
        world().host().preferences().flush();
        break;
    case DownloadStatus::Status::DOWNLOAD_FAILED:
        m_DownloadStatusObject.reset();
        world().host().preferences().deleteKey(CHECK_DOWNLOAD_KEY);
        world().host().preferences().flush();
        break;
    default:
        break;
    }
}

engine::Routine DLCManager::loadPack(std::string path) {
    // The archive is checked off the main thread (that reads its whole directory), then mounted.
    auto check = std::make_shared<std::future<std::string>>(
        std::async(std::launch::async, [path] { return engine::checkPack(path); }));
    engine::Wait checked = engine::until(
        [check] { return check->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_await checked;
    std::string fault = check->get();
    // An empty text means the check found no fault; otherwise the text completes the log sentence
    // and nothing is mounted.
    if (!fault.empty()) {
        engine::log::error("content pack {}: it {}", path, fault);
        co_return;
    }
    // Stays false when there are no resources to mount into or the mount itself fails.
    packLoaded_ = world().hasResources() && world().resources().mountPack(path);
}

} // namespace zubo
