/*
 * Evaluates keyframed curves and colour gradients, and converts curves to and from content values.
 * Reading goes through readKeys, which checks the keys and has smoothTangents fill in tangents
 * that were not written; evaluate then wraps the time, finds the surrounding keys by binary search
 * and blends them with hermite. That search needs keys in time order, which readKeys enforces but
 * the Curve constructor does not, so code that builds keys itself must order them.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Cubic Hermite between two keys; exact at both ends (s = 0 gives a.value, s = 1 gives b.value).
float hermite(const Keyframe& a, const Keyframe& b, float t) {
    // Tangents are slopes per unit of time while s runs from 0 to 1, so both are scaled by span.
    // With values 0 and 6, span 2 and both tangents 3, s = 0.5 gives 0.75 + 3 - 0.75 = 3.
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (t - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

/// Maps a time past the last key back into the keys' span.
float wrapTime(float t, float first, float last, Curve::After after) {
    // With keys from 1 to 3 and t = 4.5, u is 3.5: Loop drops one whole span and gives 2.5,
    // PingPong folds back and gives 1.5. A time exactly on the last key loops to the first.
    float span = last - first;
    if (span <= 0) return last;
    float u = t - first;
    if (after == Curve::After::Loop) return first + (u - span * std::floor(u / span));
    float period = 2 * span;
    float p = u - period * std::floor(u / period);
    return first + (p <= span ? p : period - p);
}

/// Tangents of keys written as [time, value]: flat at the ends, the slope between the neighbours inside.
void smoothTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given) {
    // given runs parallel to keys and marks those whose written tangents must stay. For [0, 0],
    // [1, 2], [4, 6] the middle slope is 6 / 4 = 1.5.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        float slope = 0;
        if (i > 0 && i + 1 < keys.size()) {
            float span = keys[i + 1].time - keys[i - 1].time;
            slope = span > 0 ? (keys[i + 1].value - keys[i - 1].value) / span : 0;
        }
        keys[i].inTangent = keys[i].outTangent = slope;
    }
}

const char* afterName(Curve::After a) {
    switch (a) {
    case Curve::After::Loop:
        return "loop";
    case Curve::After::PingPong:
        return "pingpong";
    case Curve::After::Clamp:
        break;
    }
    return "clamp";
}

void readKeys(const Value& list, Curve& out, LoadContext& c) {
    if (!list.isList()) return c.error("expected a list of keys [time, value] or [time, value, in, out]");
    // Keys collect in a local list and reach out only at the end, so a failed check leaves
    // out.keys as it was.
    std::vector<Keyframe> keys;
    std::vector<bool> given;
    for (auto& k : list.asList()) {
        if (!k.isList() || (k.asList().size() != 2 && k.asList().size() != 4))
            return c.error("a curve key is [time, value] or [time, value, in, out]");
        auto& l = k.asList();
        for (auto& n : l)
            if (!n.isNumber()) return c.error("a curve key holds numbers only");
        Keyframe key;
        key.time = float(l[0].asNumber());
        key.value = float(l[1].asNumber());
        if (l.size() == 4) {
            key.inTangent = float(l[2].asNumber());
            key.outTangent = float(l[3].asNumber());
        }
        // Equal times pass, which allows a sudden step in value.
        if (!keys.empty() && key.time < keys.back().time) return c.error("curve keys must be in time order");
        keys.push_back(key);
        given.push_back(l.size() == 4);
    }
    smoothTangents(keys, given);
    out.keys = std::move(keys);
}

} // namespace

void Keyframe::describe(StructFields<Keyframe>& f) {
    f("time", &Keyframe::time)("value", &Keyframe::value)("inTangent", &Keyframe::inTangent)(
        "outTangent", &Keyframe::outTangent);
}

float Curve::evaluate(float t) const {
    if (keys.empty()) return 0;
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    if (keys.size() == 1 || t <= first.time) return first.value;
    if (t >= last.time) {
        if (after == After::Clamp) return last.value;
        t = wrapTime(t, first.time, last.time, after);
    }
    // Finds the first key later than t, so where two keys share a time the segment starts at the
    // second: [1, 0], [1, 5] gives 5 at t = 1.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    // PingPong can land exactly on the last key, where no next key exists to blend towards.
    if (next == keys.end()) return last.value;
    if (next == keys.begin()) return first.value;
    return hermite(*(next - 1), *next, t);
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
    // Tangents equal to the slope reduce the cubic to a straight line; equal times would divide by
    // zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::constant(float v) {
    return Curve({{0, v, 0, 0}});
}

void Codec<Curve>::read(const Value& v, Curve& out, LoadContext& c) {
    if (v.kind() == Value::Kind::Any) {
        out = fromArgument(v);
        return;
    }
    if (v.isList()) {
        // out may hold an earlier setting, and the list form has no place to name one.
        out.after = Curve::After::Clamp;
        return readKeys(v, out, c);
    }
    if (!v.isMembers()) return c.error("expected a curve: [[time, value], ...] or {\"keys\": [...]}");
    for (auto& [key, member] : v.asMembers()) {
        if (key == "keys") {
            readKeys(member, out, c);
        } else if (key == "after") {
            std::string name = member.isString() ? member.asString() : "";
            if (name == "clamp")
                out.after = Curve::After::Clamp;
            else if (name == "loop")
                out.after = Curve::After::Loop;
            else if (name == "pingpong")
                out.after = Curve::After::PingPong;
            else
                c.error("\"after\" is \"clamp\", \"loop\" or \"pingpong\"");
        } else {
            c.error("unknown field \"" + key + "\" of a curve");
        }
    }
}

Value Codec<Curve>::write(const Curve& curve, SaveContext&) {
    ValueList keys;
    // All four numbers are written so that reading back keeps these tangents instead of computing
    // smooth ones.
    for (auto& k : curve.keys)
        keys.push_back(ValueList{double(k.time), double(k.value), double(k.inTangent), double(k.outTangent)});
    if (curve.after == Curve::After::Clamp) return keys;
    ValueMembers m;
    m.emplace_back("keys", std::move(keys));
    m.emplace_back("after", afterName(curve.after));
    return m;
}

void Gradient::Stop::describe(StructFields<Stop>& f) {
    f("time", &Stop::time)("colour", &Stop::colour);
}

void Gradient::describe(StructFields<Gradient>& f) {
    f("stops", &Gradient::stops);
}

glm::vec4 Gradient::evaluate(float t) const {
    if (stops.empty()) return glm::vec4(1);
    if (t <= stops.front().time) return stops.front().colour;
    // Stops must be in time order. At a time shared by two stops the earlier colour wins, and just
    // after it the later one, which gives a hard edge.
    for (size_t i = 1; i < stops.size(); ++i) {
        const Stop& a = stops[i - 1];
        const Stop& b = stops[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1;
        return a.colour + (b.colour - a.colour) * f;
    }
    return stops.back().colour;
}

} // namespace engine
