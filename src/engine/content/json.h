#pragma once
// JSON text to Values and back, for the engine's own files and for the game's stored records. Reading
// accepts // and /* */ comments (content files are commented). Writing is compact, keeps the members in
// their order, escapes control characters, and writes floats so they read back equal; NaN and infinity,
// which would make a whole record unreadable, are written as 0.

#include "engine/base/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Parses text; on an error returns nullopt and sets `error` to a message with line and column.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);
/// Parses content text, reporting an error against `file`; null on failure.
Value parseContent(std::string_view text, std::string_view file);
std::string toJson(const Value& v);

} // namespace engine
