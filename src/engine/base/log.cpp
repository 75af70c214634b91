#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::mutex sinkMutex;
std::atomic<int> errors{0};

void writeToStderr(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

Sink& currentSink() {
    static Sink sink = writeToStderr;
    return sink;
}

} // namespace

Sink setSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    Sink old = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : Sink(writeToStderr);
    return old;
}

// Lines may come from other threads (the platform bridge logs from its own), so the sink is called under a
// lock.
void write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ++errors;
    std::lock_guard lock(sinkMutex);
    currentSink()(level, text);
}

int errorCount() {
    return errors.load();
}

} // namespace engine::log
