/*
 * Answers the engine's questions about clock, date, memory, display and data folder from SDL and
 * the operating system, falling back on the base Host where memory or display queries give
 * nothing. The constructor settles the folder first, because the preference store is built on it.
 */
#include "engine/host/system_host.h"

#include "engine/base/log.h"
#include "engine/host/preference_store.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace engine {

// A variable that is set but empty counts as unset.
std::filesystem::path SystemHost::defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "zubotale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zubotale";
    return {};
}

SystemHost::SystemHost(std::filesystem::path dataFolder)
    : folder_(dataFolder.empty() ? defaultDataFolder() : std::move(dataFolder)),
      start_(SDL_GetPerformanceCounter()), ticksPerSecond_(double(SDL_GetPerformanceFrequency())) {
    if (folder_.empty()) throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A read-only disk must not keep the game from starting: it plays on and each save logs its failure.
    if (ec || !std::filesystem::is_directory(folder_))
        log::error("cannot create the data folder {}: {}", folder_.string(),
                   ec ? ec.message() : "something else is in its place");
    // Made even when the folder could not be, so `preferences()` has a store to return.
    preferences_ = std::make_unique<PreferenceStore>(folder_);
}

SystemHost::~SystemHost() = default;

double SystemHost::realtime() const {
    // The ticks are subtracted as integers before conversion, which keeps precision when the
    // counter itself is large.
    return double(SDL_GetPerformanceCounter() - start_) / ticksPerSecond_;
}

LocalDate SystemHost::localDate() const {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // `tm` counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

int SystemHost::systemMemoryMB() const {
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return Host::systemMemoryMB();
    // Widened before multiplying, because the byte count can exceed 32 bits: 4194304 pages of 4096
    // bytes are 17179869184 bytes, or 16384 MB.
    return int((long long)pages * pageSize / (1024 * 1024));
}

namespace {

/// The display the window opens on.
constexpr int firstDisplay = 0;

Resolution resolutionOf(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, mode.refresh_rate};
}

} // namespace

std::vector<Resolution> SystemHost::resolutions() const {
    // SDL reports failure as a negative count; the loop then does not run and the base class
    // answers.
    int count = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetNumDisplayModes(firstDisplay) : 0;
    std::vector<Resolution> modes;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(firstDisplay, i, &mode) == 0) modes.push_back(resolutionOf(mode));
    }
    if (modes.empty()) return Host::resolutions();
    return modes;
}

Resolution SystemHost::currentResolution() const {
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(firstDisplay, &mode) == 0)
        return resolutionOf(mode);
    return Host::currentResolution();
}

} // namespace engine
