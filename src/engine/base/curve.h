#pragma once
// Keyframed cubic curves (Hermite, with in and out tangents) and colour gradients. A curve clamps outside its
// keys unless set to loop after the last; the default curve is 3t^2 - 2t^3 on 0..1. Curves may hold any unit
// (degrees, scales).

#include "engine/base/codec.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static void describe(StructFields<Keyframe>& f);
};

class Curve {
public:
    enum class After { Clamp, Loop, PingPong };
    std::vector<Keyframe> keys;
    After after = After::Clamp;

    Curve() = default;
    explicit Curve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    float evaluate(float t) const;
    float firstTime() const { return keys.empty() ? 0 : keys.front().time; }
    float lastTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// 0 -> 0, 1 -> 1 with flat ends: 3t^2 - 2t^3 on 0..1.
    static Curve easeInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve constant(float v);
};

/// In content a curve is [[time, value], ...] with tangents made smooth, or
/// {"keys": [[time, value, in, out], ...], "after": "loop"}.
template <> struct Codec<Curve> {
    static std::string label() { return "curve"; }
    static void read(const Value& v, Curve& out, LoadContext& c);
    static Value write(const Curve& curve, SaveContext& c);
    static bool accepts(const Value& v) { return v.kind() == Value::Kind::Any; }
    static Curve fromArgument(const Value& v) { return std::any_cast<Curve>(v.asAny()); }
    static Value toArgument(const Curve& c) { return Value::any(c); }
};

class Gradient {
public:
    struct Stop {
        float time = 0;
        glm::vec4 colour{1};
        static void describe(StructFields<Stop>& f);
    };
    std::vector<Stop> stops{{0, glm::vec4(1)}, {1, glm::vec4(1)}};
    glm::vec4 evaluate(float t) const;
    static void describe(StructFields<Gradient>& f);
};

} // namespace engine
