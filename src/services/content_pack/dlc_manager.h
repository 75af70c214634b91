#pragma once
// Watches one expansion-file request and, once it succeeds, loads the content pack in it: a zip archive
// mounted beside the game's content. Kept across scene loads; a second one removes itself.

#include "engine/scene/component.h"

#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace zubo {

class DownloadStatus;

class DLCManager : public engine::Component {
public:
    /// Version of the main expansion file.
    static constexpr int ANDROID_OBB_MAIN_VERSION = 610650;
    /// Preference key set to 1 once a download succeeded.
    static constexpr const char* CHECK_DOWNLOAD_KEY = "ZUBODLCMAN";

    static DLCManager* Instance();
    /// Where a content-pack download would start; none is started yet.
    static void StartDownload();
    void Init();
    /// 0..1 for a fill amount: 0 without a loader or request, 1 once the pack is loaded.
    static float GetDownloadPercent();

    /// The request to watch (one of the bridge's `downloadMainObb`).
    void watch(std::shared_ptr<DownloadStatus> request);
    bool packLoaded() const { return packLoaded_; }

    void wake() override;
    void frame() override;
    void destroy() override;

private:
    engine::Routine loadPack(std::string path);

    std::shared_ptr<DownloadStatus> m_DownloadStatusObject;
    bool packLoaded_ = false;
    bool live_ = false;
};

} // namespace zubo
