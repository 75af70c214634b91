/*
 * Converts content values to bools, strings, vectors, colours and rotations, and vectors and
 * rotations back to values. The read functions check the kind first; on a mismatch they report an
 * error and leave the target unchanged. fromArgument does no such check of its own, so callers
 * need accepts to hold beforehand.
 */
#include "engine/base/codec.h"

#include "engine/base/mathf.h"

#include <cstdlib>

namespace engine {
namespace {

/// "#rrggbb" or "#rrggbbaa" as a colour 0..1.
bool parseHexColour(const std::string& s, glm::vec4& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // strtol stops quietly at a bad digit and would turn "g0" into 0, so the digits are checked
    // first.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    // Two hex digits make one channel: "#ff8000" gives 1, 128/255 or about 0.502, and 0, with
    // alpha 1.
    auto channel = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return true;
}

} // namespace

void Codec<bool>::read(const Value& v, bool& out, LoadContext& c) {
    if (v.kind() != Value::Kind::Bool) return c.error("expected true or false");
    out = v.asBool();
}

void Codec<std::string>::read(const Value& v, std::string& out, LoadContext& c) {
    // Null counts as an empty string, not as an error.
    if (v.isNull()) {
        out.clear();
        return;
    }
    if (!v.isString()) return c.error("expected a string");
    out = v.asString();
}

template <int N> void VectorCodec<N>::read(const Value& v, V& out, LoadContext& c) {
    if constexpr (N == 4) {
        glm::vec4 colour;
        if (v.isString() && parseHexColour(v.asString(), colour)) {
            out = colour;
            return;
        }
    }
    if (!accepts(v)) return c.error("expected a list of " + std::to_string(N) + " numbers");
    out = fromArgument(v);
}

template <int N> bool VectorCodec<N>::accepts(const Value& v) {
    if (!v.isList()) return false;
    auto& l = v.asList();
    // Shorter lists are allowed: [x, y] for a 3D position leaves z at 0, [r, g, b] leaves alpha at 1.
    if (l.size() < 2 || l.size() > size_t(N)) return false;
    for (auto& e : l)
        if (!e.isNumber()) return false;
    return true;
}

template <int N> typename VectorCodec<N>::V VectorCodec<N>::fromArgument(const Value& v) {
    V out(0);
    if constexpr (N == 4) out.w = 1;
    auto& l = v.asList();
    for (size_t i = 0; i < l.size() && i < size_t(N); ++i)
        out[int(i)] = float(l[i].asNumber());
    return out;
}

template <int N> Value VectorCodec<N>::toArgument(const V& x) {
    ValueList l;
    for (int i = 0; i < N; ++i)
        l.emplace_back(double(x[i]));
    return l;
}

// The member bodies are visible only in this file, so each size used elsewhere must be
// instantiated here.
template struct VectorCodec<2>;
template struct VectorCodec<3>;
template struct VectorCodec<4>;

void Codec<glm::quat>::read(const Value& v, glm::quat& out, LoadContext& c) {
    if (!accepts(v)) return c.error("expected an angle or [x, y, z] angles in degrees");
    out = fromArgument(v);
}

glm::quat Codec<glm::quat>::fromArgument(const Value& v) {
    if (v.isNumber()) return mathf::euler({0, 0, float(v.asNumber())});
    glm::vec3 e(0);
    auto& l = v.asList();
    // A single entry is the z angle, but longer lists start at x: [90] turns about z, while [90,
    // 0] turns about x.
    if (l.size() == 1) e.z = float(l[0].asNumber());
    for (size_t i = 0; l.size() > 1 && i < l.size() && i < 3; ++i)
        e[int(i)] = float(l[i].asNumber());
    return mathf::euler(e);
}

Value Codec<glm::quat>::write(const glm::quat& q, SaveContext&) {
    return toArgument(q);
}

Value Codec<glm::quat>::toArgument(const glm::quat& q) {
    glm::vec3 e = mathf::eulerAngles(q);
    // A rotation about z alone is written as one number, which fromArgument reads back as the z
    // angle. The comparison is exact, so even a tiny x or y gives the full list.
    if (e.x == 0 && e.y == 0) return Value(double(e.z));
    return ValueList{double(e.x), double(e.y), double(e.z)};
}

} // namespace engine
