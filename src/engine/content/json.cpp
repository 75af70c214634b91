/*
 * Converts JSON text to Value trees and Value trees to compact JSON. Reading goes in three steps:
 * a scan that refuses text nested too deeply, the nlohmann parser, and a recursive copy into
 * Values. Failures come back as a message, with line and column where the position is known;
 * parseContent logs that message and returns null instead. Writing walks the tree recursively and
 * appends to a single string.
 */
#include "engine/content/json.h"

#include "engine/base/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

// Recurses once per nesting level, so parseJson must have checked the depth first. ordered_json
// keeps members in text order, and the copy preserves it.
Value fromJson(const nlohmann::ordered_json& j) {
    switch (j.type()) {
    case nlohmann::ordered_json::value_t::null:
        return {};
    case nlohmann::ordered_json::value_t::boolean:
        return j.get<bool>();
    case nlohmann::ordered_json::value_t::number_integer:
        return Value(j.get<int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned:
        // The parser stores integers without a minus sign as unsigned, so 8 arrives here and -8 in
        // the case above; both end as int64_t.
        return Value(int64_t(j.get<uint64_t>()));
    case nlohmann::ordered_json::value_t::number_float:
        return Value(j.get<double>());
    case nlohmann::ordered_json::value_t::string:
        return j.get<std::string>();
    case nlohmann::ordered_json::value_t::array: {
        ValueList l;
        l.reserve(j.size());
        for (auto& e : j)
            l.push_back(fromJson(e));
        return l;
    }
    case nlohmann::ordered_json::value_t::object: {
        ValueMembers m;
        m.reserve(j.size());
        for (auto& [k, v] : j.items())
            m.emplace_back(k, fromJson(v));
        return m;
    }
    default:
        return {};
    }
}

std::string lineAndColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

// Far deeper than anything we write; much deeper text would overflow the stack while it is converted.
constexpr int maximumNesting = 256;

/// Where in the text a list or object opens below `maximumNesting` levels (outside strings and comments);
/// npos when none does.
size_t tooDeepAt(std::string_view t) {
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '"') {
            // Brackets inside strings do not nest. Skipping the character after a backslash keeps
            // an escaped quote from ending the string early.
            for (++i; i < t.size() && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            i = t.find('\n', i);
            if (i == std::string_view::npos) break;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            i = t.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            ++i;
        } else if (c == '[' || c == '{') {
            // Level 256 is still accepted; the 257th open bracket is the one returned.
            if (++depth > maximumNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

void writeString(std::string& out, const std::string& s) {
    out += '"';
    // Unsigned, so that UTF-8 bytes of 0x80 and above do not compare as negative and get escaped
    // as control characters; they are copied unchanged.
    for (unsigned char ch : s) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (ch < 0x20)
                out += fmt::format("\\u{:04x}", ch);
            else
                out += char(ch);
        }
    }
    out += '"';
}

void write(std::string& out, const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null:
        out += "null";
        break;
    case Value::Kind::Bool:
        out += v.asBool() ? "true" : "false";
        break;
    case Value::Kind::Int:
        out += fmt::format("{}", v.asInt());
        break;
    case Value::Kind::Float: {
        double d = v.asNumber();
        if (!std::isfinite(d)) d = 0;
        // The shortest text that reads back as the same double.
        std::string text = fmt::format("{}", d);
        // Without a point or exponent a whole float would read back as an integer: 2.0 formats as
        // "2" and is written "2.0", while "1e+20" stays as it is.
        if (text.find_first_of(".eE") == std::string::npos) text += ".0";
        out += text;
        break;
    }
    case Value::Kind::String:
        writeString(out, v.asString());
        break;
    case Value::Kind::List: {
        out += '[';
        bool first = true;
        for (auto& e : v.asList()) {
            if (!first) out += ',';
            first = false;
            write(out, e);
        }
        out += ']';
        break;
    }
    case Value::Kind::Members: {
        out += '{';
        bool first = true;
        for (auto& [k, e] : v.asMembers()) {
            if (!first) out += ',';
            first = false;
            writeString(out, k);
            out += ':';
            write(out, e);
        }
        out += '}';
        break;
    }
    // These kinds have no JSON form. Writing null keeps the text valid and the member or list
    // position in place.
    case Value::Kind::Handle:
    case Value::Kind::Any:
        out += "null";
        break;
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text, std::string* error) {
    // Must come before parsing and conversion, since fromJson recurses. The index counts from 0
    // and lineAndColumn from 1, hence the added one.
    if (size_t at = tooDeepAt(text); at != std::string_view::npos) {
        if (error)
            *error =
                fmt::format("{}: nested deeper than {} levels", lineAndColumn(text, at + 1), maximumNesting);
        return std::nullopt;
    }
    try {
        // The arguments after the text mean no callback, throw on errors, and ignore comments.
        auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, true, true);
        return fromJson(j);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        if (error) {
            std::string what = e.what();
            // The library's message begins with its own prefix and position; only the part after
            // the last ": " is kept, behind the position worked out here.
            if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
            *error = lineAndColumn(text, e.byte) + ": " + what;
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        // Other library errors, such as a number too large for a double (1e999), are not parse
        // errors and carry no byte position.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// A file whose whole text is "null" gives the same result as a failure; only the log tells them
// apart.
Value parseContent(std::string_view text, std::string_view file) {
    std::string error;
    auto v = parseJson(text, &error);
    if (!v) {
        log::error("{}: {}", file, error);
        return {};
    }
    return std::move(*v);
}

std::string toJson(const Value& v) {
    std::string out;
    write(out, v);
    return out;
}

} // namespace engine
