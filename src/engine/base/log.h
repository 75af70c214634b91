#pragma once
// The game's log: three levels, formatted with fmt. Tests install a sink to see what was logged.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Message, Warning, Error };

namespace log {

/// Receives every line; the default writes to stderr. Returns the previous sink.
using Sink = std::function<void(LogLevel, std::string_view)>;
Sink setSink(Sink sink);

void write(LogLevel level, std::string_view text);

template <class... A> void message(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Message, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void warning(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void error(fmt::format_string<A...> f, A&&... a) {
    write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

/// Number of errors logged since the process started; walkthroughs and monkey runs report it.
int errorCount();

} // namespace log
} // namespace engine
