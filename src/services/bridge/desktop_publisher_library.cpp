#include "services/bridge/desktop_publisher_library.h"

#include "engine/base/global.h"
#include "engine/content/json.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "services/content_pack/download_status.h"

#include <fstream>
#include <vector>

namespace zubo {
namespace {

engine::Global<std::shared_ptr<PublisherLibrary>> libraryInUse;

std::filesystem::path expansionFolderIn(const std::string& config) {
    auto value = engine::parseJson(config);
    if (!value) return {};
    const engine::Value* publisher = value->find("publisher");
    const engine::Value* folder = publisher ? publisher->find("expansionFolder") : nullptr;
    return folder && folder->isString() ? std::filesystem::path(folder->asString()) : std::filesystem::path();
}

} // namespace

PublisherLibrary& PublisherLibrary::current() {
    return *shared();
}

std::shared_ptr<PublisherLibrary> PublisherLibrary::shared() {
    if (!libraryInUse.get())
        libraryInUse = std::shared_ptr<PublisherLibrary>(
            std::make_shared<DesktopPublisherLibrary>(engine::world().host().dataFolder()));
    return libraryInUse.get();
}

void PublisherLibrary::use(std::shared_ptr<PublisherLibrary> library) {
    libraryInUse = std::move(library);
}

DesktopPublisherLibrary::DesktopPublisherLibrary(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)) {}

DesktopPublisherLibrary::~DesktopPublisherLibrary() {
    Release();
}

bool DesktopPublisherLibrary::Init(const std::string& config, const std::string&,
                                   std::shared_ptr<PublisherCallback> callback) {
    std::lock_guard lock(mutex_);
    if (initialised_) return true;
    callback_ = std::move(callback);
    expansionFolder_ = expansionFolderIn(config);
    initialised_ = true;
    stopping_ = false;
    worker_ = std::thread(&DesktopPublisherLibrary::workerLoop, this);
    jobs_.push_back(
        [this] { log("started on a desktop: no app store, expansion files from a local folder"); });
    wakeWorker_.notify_one();
    return true;
}

bool DesktopPublisherLibrary::Release() {
    {
        std::lock_guard lock(mutex_);
        if (!initialised_) return false;
        initialised_ = false;
        stopping_ = true;
    }
    wakeWorker_.notify_one();
    worker_.join();
    std::lock_guard lock(mutex_);
    jobs_.clear();
    callback_.reset();
    return true;
}

void DesktopPublisherLibrary::workerLoop() {
    for (;;) {
        std::vector<std::function<void()>> jobs;
        {
            std::unique_lock lock(mutex_);
            wakeWorker_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // What was posted before the release still runs (a copy then stops at its next chunk).
            if (stopping_ && jobs_.empty()) return;
            jobs.swap(jobs_);
        }
        for (auto& job : jobs)
            job();
    }
}

void DesktopPublisherLibrary::post(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    wakeWorker_.notify_one();
}

void DesktopPublisherLibrary::log(const std::string& line) {
    std::shared_ptr<PublisherCallback> callback;
    {
        std::lock_guard lock(mutex_);
        callback = callback_;
    }
    if (callback) callback->LogDebug(line);
}

bool DesktopPublisherLibrary::ShowNotification(const std::string& notificationJson) {
    std::lock_guard lock(mutex_);
    if (!initialised_ || !engine::parseJson(notificationJson)) return false;
    post([this, notificationJson] { log("notification: " + notificationJson); });
    return true;
}

bool DesktopPublisherLibrary::ScheduleNotifications(const std::string& notificationsJson) {
    std::lock_guard lock(mutex_);
    auto plan = engine::parseJson(notificationsJson);
    if (!initialised_ || !plan || !plan->isList()) return false;
    post([this, notificationsJson] { log("notifications planned: " + notificationsJson); });
    return true;
}

bool DesktopPublisherLibrary::CancelAllNotifications() {
    std::lock_guard lock(mutex_);
    if (!initialised_) return false;
    post([this] { log("notifications cancelled"); });
    return true;
}

std::string DesktopPublisherLibrary::fileName(bool mainFile, int version) const {
    return (mainFile ? "main." : "patch.") + std::to_string(version) + ".zubotale.obb";
}

std::string DesktopPublisherLibrary::GetOBBFilePatch(bool mainFile, int version) {
    return (dataFolder_ / fileName(mainFile, version)).string();
}

bool DesktopPublisherLibrary::copyRunning() const {
    for (auto& [id, d] : downloads_)
        if (!d.done && !d.failed) return true;
    return false;
}

int64_t DesktopPublisherLibrary::CreateDownloadOBBRequest(const std::string&, const std::string&,
                                                          bool mainFile, int version) {
    std::lock_guard lock(mutex_);
    if (!initialised_ || expansionFolder_.empty())
        return DownloadStatus::ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED;
    std::error_code ec;
    if (std::filesystem::exists(dataFolder_ / fileName(mainFile, version), ec))
        return DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST;
    if (copyRunning()) {
        waiting_ = Request{mainFile, version};
        return DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_REQUESTED;
    }
    return startCopy(mainFile, version);
}

int64_t DesktopPublisherLibrary::WaitForLastOBBRequest() {
    std::lock_guard lock(mutex_);
    if (!initialised_) return DownloadStatus::ANDROID_DOWNLOAD_WAITING_STATUS_ERROR;
    if (!waiting_) return DownloadStatus::ANDROID_DOWNLOAD_WAITING_ERROR;
    if (copyRunning()) return DownloadStatus::ANDROID_DOWNLOAD_STILL_WAITING;
    Request request = *waiting_;
    waiting_.reset();
    return startCopy(request.mainFile, request.version);
}

int64_t DesktopPublisherLibrary::startCopy(bool mainFile, int version) {
    int64_t id = nextId_++;
    downloads_[id] = {expansionFolder_ / fileName(mainFile, version),
                      dataFolder_ / fileName(mainFile, version)};
    post([this, id] { copy(id); });
    return id;
}

float DesktopPublisherLibrary::GetDownloadStatus(int64_t downloadId) {
    std::lock_guard lock(mutex_);
    if (!initialised_) return DownloadStatus::ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED;
    auto it = downloads_.find(downloadId);
    if (it == downloads_.end()) return DownloadStatus::ANDROID_DOWNLOAD_STATUS_UNKNOWN;
    if (it->second.failed) return DownloadStatus::ANDROID_DOWNLOAD_STATUS_FAILED;
    if (it->second.done) return DownloadStatus::ANDROID_DOWNLOAD_STATUS_FINISHED;
    return it->second.progress;
}

// On the worker: copies into a partial file beside the target and renames it when whole, so a file at the
// target is always complete.
void DesktopPublisherLibrary::copy(int64_t id) {
    std::filesystem::path source, target;
    {
        std::lock_guard lock(mutex_);
        source = downloads_[id].source;
        target = downloads_[id].target;
    }
    std::filesystem::path partial = target;
    partial += ".part";
    std::error_code ec;
    uintmax_t total = std::filesystem::file_size(source, ec);
    std::ifstream in(source, std::ios::binary);
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    bool ok = !ec && in && out;
    std::vector<char> chunk(COPY_CHUNK);
    uintmax_t copied = 0;
    while (ok && copied < total) {
        in.read(chunk.data(), std::streamsize(chunk.size()));
        std::streamsize got = in.gcount();
        ok = got > 0 && bool(out.write(chunk.data(), got));
        copied += uintmax_t(got);
        std::lock_guard lock(mutex_);
        if (stopping_) ok = false;
        downloads_[id].progress = float(double(copied) / double(total));
    }
    out.close();
    ok = ok && out.good();
    if (ok) std::filesystem::rename(partial, target, ec);
    if (!ok || ec) std::filesystem::remove(partial, ec);
    {
        std::lock_guard lock(mutex_);
        downloads_[id].done = ok && !ec;
        downloads_[id].failed = !downloads_[id].done;
    }
    log((ok && !ec ? "expansion file copied from " : "expansion file could not be copied from ") +
        source.string());
}

} // namespace zubo
