/*
 * Replaces the global log sink for its lifetime and restores the previous one at the end, so
 * nested captures must end in reverse order. The replaced sink receives nothing meanwhile.
 */
#pragma once
// Collects what is logged while it lives, so a test can check for an error it expects.

#include "engine/base/log.h"

#include <string>
#include <vector>

namespace zubo::testing {

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { engine::log::setSink(previous_); }
    // The installed sink points at this object, and a copy's destructor would restore the old sink
    // too early.
    LogCapture(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    // The level must match exactly, while `part` may stand anywhere in the text.
    bool has(engine::LogLevel level, std::string_view part) const {
        for (const Line& l : lines)
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }
    int count(engine::LogLevel level) const {
        int n = 0;
        for (const Line& l : lines)
            n += l.level == level;
        return n;
    }

private:
    engine::log::Sink previous_;
};

} // namespace zubo::testing
