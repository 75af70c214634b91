#pragma once
// Crash reports kept on the player's machine. Once started, an uncaught exception or a fatal signal (a bad
// memory access, an abort, a bad instruction or arithmetic fault) writes crashes/crash-<seconds>.txt in the
// data folder: the project, what happened, and a backtrace. The report of a signal is written with only
// async-signal-safe calls; then the signal's default action ends the process as it would have.

#include "services/crash/crash_reporter.h"

#include <filesystem>

namespace zubo {

class DesktopCrashReporter : public CrashReporter {
public:
    explicit DesktopCrashReporter(std::filesystem::path dataFolder);
    void start(const std::string& projectId, const std::string& userId, const std::string& userName) override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace zubo
