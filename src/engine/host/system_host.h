#pragma once
// The host of the real game: the machine's monotonic clock and local date, and a data folder for saves
// ($XDG_DATA_HOME/zubotale, else ~/.local/share/zubotale, or one given on the command line).

#include "engine/host/host.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SystemHost : public Host {
public:
    /// The data folder is `dataFolder` when given, else the user's; it is created. Throws
    /// std::runtime_error, with a one-line message, when it cannot be.
    explicit SystemHost(std::filesystem::path dataFolder = {});
    ~SystemHost() override;

    double realtime() const override;
    LocalDate localDate() const override;
    const std::filesystem::path& dataFolder() const override { return folder_; }
    PreferenceStore& preferences() override { return *preferences_; }
    int systemMemoryMB() const override;
    /// From the first display's modes; the host's defaults while video is not started.
    std::vector<Resolution> resolutions() const override;
    Resolution currentResolution() const override;

    /// Where the game keeps its data when not told otherwise; empty when the environment gives no home.
    static std::filesystem::path defaultDataFolder();

private:
    std::filesystem::path folder_;
    uint64_t start_ = 0;
    double ticksPerSecond_ = 1;
    std::unique_ptr<PreferenceStore> preferences_;
};

} // namespace engine
