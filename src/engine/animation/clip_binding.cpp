/*
 * Resolves a clip's textual targets to properties of objects and components, samples its curves
 * into them and raises its events. Binding is done once, in the ClipBinding constructor; sampling
 * then evaluates the bound curves into a Pose, which sums weighted values per property and writes
 * the blend on apply. Events take a separate path, where a time span selects them and their
 * operations are looked up by name on the target's components. A Pose keeps pointers into the
 * bindings sampled into it, so those bindings must outlive its apply.
 */
#include "engine/animation/clip_binding.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/component.h"

#include <cmath>

namespace engine {
namespace {

/// A clip run many passes in one frame (a long stall) calls the events of this many at most.
constexpr int maxEventPasses = 4;

/// Sets a field from a value through its reader, as content loading does; a value it refuses is dropped.
void writeField(Component& c, const Field& field, const Value& v) {
    // Errors are swallowed, and link steps run at once because no later loading stage follows
    // here. Object and asset lookups give null, as the numbers, bools and vectors written this way
    // need neither.
    struct Quiet : LoadContext {
        void error(std::string) override {}
        void link(std::function<void()> step) override { step(); }
        Object* findObject(std::string_view) override { return nullptr; }
        Reflected* loadAsset(std::string_view, const Type&) override { return nullptr; }
    } load;
    field.read(c, v, load);
}

Value readField(const Component& c, const Field& field) {
    PlainSaveContext save;
    return field.write(c, save);
}

// Position and colour letters share indices, so "colour.a" and "w" both give 3. Anything else
// gives -1, which the binding functions turn into a failed bind.
int axisIndex(std::string_view name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    return -1;
}

/// "Type.field" or "Type.field.axis", or "field.axis" on the first component that has the field.
bool bindField(Object& object, std::string_view descriptor, AnimatedProperty& out) {
    std::vector<std::string_view> parts;
    // "Renderer.colour.a" splits into three parts and "colour.a" into two. The parts are views
    // into `descriptor`, so nothing is copied.
    for (size_t start = 0;;) {
        size_t dot = descriptor.find('.', start);
        parts.push_back(
            descriptor.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // May fill part of `out` before it returns false, so `out` means something only after a true
    // result.
    auto tryOn = [&](Component& c, std::string_view field, std::string_view axis) {
        const Field* f = c.type().findField(field);
        if (!f) return false;
        out.component.reset(&c);
        out.field = f;
        if (axis.empty()) {
            if (f->floatAddress) {
                out.kind = AnimatedProperty::Kind::FloatField;
                return true;
            }
            // Other single numbers (bools, ints, float properties) take the curve's value through the field.
            out.kind = AnimatedProperty::Kind::ValueField;
            // The kind is taken from the field's present value and kept, so that each later write
            // can convert the curve's float to what the field's reader expects. A field holding
            // any other kind, such as a string, fails to bind without an axis.
            out.valueKind = readField(c, *f).kind();
            using VK = Value::Kind;
            return out.valueKind == VK::Bool || out.valueKind == VK::Int || out.valueKind == VK::Float;
        }
        out.kind = AnimatedProperty::Kind::VectorField;
        out.axis = axisIndex(axis);
        return out.axis >= 0;
    };
    // The first live component of the named type decides: if it lacks the field, neither a second
    // one of that type nor the bare field form below is tried.
    if (parts.size() >= 2)
        for (auto& c : object.allComponents())
            if (c->alive() && c->type().name() == parts[0])
                return tryOn(*c, parts[1], parts.size() > 2 ? parts[2] : std::string_view());
    // "colour.a" gets here when no live component's type is called "colour". A bare field without
    // an axis has one part only and does not bind.
    if (parts.size() == 2)
        for (auto& c : object.allComponents())
            if (c->alive() && c->type().findField(parts[0])) return tryOn(*c, parts[0], parts[1]);
    return false;
}

bool bindProperty(Object& object, std::string_view descriptor, AnimatedProperty& out) {
    out.object.reset(&object);
    using Kind = AnimatedProperty::Kind;
    if (descriptor == "active") {
        out.kind = Kind::Active;
        return true;
    }
    struct Named {
        std::string_view prefix;
        Kind kind;
    };
    // Tried before the components, so "position.x" means the transform even if a component has a
    // field called position. These are three-part vectors, hence "position.w" (axis 3) is refused.
    for (auto [prefix, kind] : {Named{"position.", Kind::Position}, Named{"rotation.", Kind::Rotation},
                                Named{"scale.", Kind::Scale}})
        if (descriptor.substr(0, prefix.size()) == prefix) {
            out.kind = kind;
            out.axis = axisIndex(descriptor.substr(prefix.size()));
            return out.axis >= 0 && out.axis < 3;
        }
    return bindField(object, descriptor, out);
}

// Without a component name the operation goes to every component that has it, and having no
// receiver is no error. With one, only components of that type are called, and finding none is
// logged.
void invokeEvent(const ClipEvent& event, Object& target) {
    std::string_view name = event.operation;
    std::string_view component;
    if (auto dot = name.find('.'); dot != std::string_view::npos) {
        component = name.substr(0, dot);
        name = name.substr(dot + 1);
    }
    std::vector<Value> args;
    if (!event.argument.isNull()) args.push_back(event.argument);
    bool called = false;
    // Receivers are collected before the first call, since an operation may add or destroy
    // components and so change the list being walked. One that has gone by its turn reads as null
    // and is skipped.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.allComponents())
        receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c || (!component.empty() && c->type().name() != component)) continue;
        // An operation that takes no argument is called even when the event carries one.
        const Operation* chosen = nullptr;
        // The first overload that accepts the arguments wins.
        for (const Operation* op : c->type().findOperations(name))
            if (op->accepts(args)) chosen = chosen ? chosen : op;
        if (!chosen)
            for (const Operation* op : c->type().findOperations(name))
                if (op->arity == 0 && !chosen) chosen = op;
        if (!chosen) continue;
        called = true;
        // Caught per receiver, so one that throws does not keep the others from being called.
        try {
            chosen->invoke(*c, chosen->arity == 0 ? std::span<const Value>() : std::span<const Value>(args));
        } catch (const std::exception& e) {
            log::error("{}: animation event {}: {}", c->describe(), event.operation, e.what());
        }
    }
    if (!called && !component.empty())
        log::error("{}: no {} to call {} on from an animation event", target.path(), component, name);
}

} // namespace

// Does nothing once the object or the driven component has gone. Single axes are read, changed and
// written back, so that the other axes keep their values.
void AnimatedProperty::write(float value) const {
    Object* o = object.get();
    if (!o) return;
    Transform& t = o->transform();
    switch (kind) {
    case Kind::Position: {
        glm::vec3 p = t.localPosition();
        p[axis] = value;
        t.setLocalPosition(p);
        return;
    }
    case Kind::Rotation: {
        glm::vec3 e = t.localEulerAngles();
        e[axis] = value;
        t.setLocalEulerAngles(e);
        return;
    }
    case Kind::Scale: {
        glm::vec3 s = t.localScale();
        s[axis] = value;
        t.setLocalScale(s);
        return;
    }
    case Kind::Active:
        o->setActive(value > 0.5f);
        return;
    case Kind::FloatField:
        if (Component* c = component.get()) *field->floatAddress(*c) = value;
        return;
    case Kind::ValueField:
        if (Component* c = component.get()) {
            if (valueKind == Value::Kind::Bool)
                writeField(*c, *field, Value(value > 0.5f));
            else if (valueKind == Value::Kind::Int)
                writeField(*c, *field, Value(mathf::roundToInt(value)));
            else
                writeField(*c, *field, Value(value));
        }
        return;
    case Kind::VectorField:
        if (Component* c = component.get()) {
            Value v = readField(*c, *field);
            // Binding checks only that the axis letter is known, so the length is checked here:
            // "z" on a two-element field writes nothing.
            if (!v.isList() || size_t(axis) >= v.asList().size()) return;
            v.asList()[size_t(axis)] = double(value);
            writeField(*c, *field, v);
        }
        return;
    }
}

void Pose::add(const AnimatedProperty& property, float value, float weight) {
    // Entries thus always have a positive weight, which the division in apply relies on.
    if (weight <= 0) return;
    for (auto& e : entries_)
        if (e.property->sameAs(property)) {
            e.sum += value * weight;
            e.weight += weight;
            return;
        }
    entries_.push_back({&property, value * weight, weight});
}

// Dividing by the total weight makes a property driven by one clip alone take its full value even
// in mid-fade: 10 at weight 0.25 is stored as 2.5 and written as 10. With another clip giving 2 at
// 0.75, the sum is 4 at weight 1 and 4 is written.
void Pose::apply() const {
    for (auto& e : entries_)
        e.property->write(e.weight == 1 ? e.sum : e.sum / e.weight);
}

ClipBinding::ClipBinding(const AnimationClip& clip, Object& root) {
    for (auto& curve : clip.curves) {
        std::string_view target = curve.target;
        Object* object = &root;
        std::string_view descriptor = target;
        if (auto colon = target.find(':'); colon != std::string_view::npos) {
            std::string_view path = target.substr(0, colon);
            descriptor = target.substr(colon + 1);
            object = path.empty() ? &root : root.find(path);
        }
        AnimatedProperty property;
        // A curve that does not bind is left out, and the clip's other curves still play.
        if (!object || !bindProperty(*object, descriptor, property)) {
            log::error("{}: clip {} animates \"{}\", which is not there", root.path(), clip.describe(),
                       curve.target);
            continue;
        }
        // Points at the curve inside the clip, so the clip must stay alive and its curve list
        // unchanged while this binding is in use.
        bound_.push_back({&curve.curve, std::move(property)});
    }
}

void ClipBinding::sample(float time, float weight, Pose& pose) const {
    for (auto& b : bound_)
        pose.add(b.property, b.curve->evaluate(time), weight);
}

float clipTime(const AnimationClip& clip, float elapsed) {
    float length = clip.length;
    if (length <= 0 || elapsed <= 0) return 0;
    if (!clip.loop) return std::min(elapsed, length);
    // For a length of 2, 5 seconds gives 1, while 4 gives 2 rather than 0, so a pass that has just
    // ended shows its last pose.
    float t = std::fmod(elapsed, length);
    return t == 0 ? length : t;
}

void fireClipEvents(const AnimationClip& clip, Object& target, float from, float to, bool includeFrom) {
    if (clip.events.empty() || to < from || (to == from && !includeFrom)) return;
    // Leaving out `from` keeps an event on the border of two successive spans from being called
    // twice. The first span of a run includes it, or events at time 0 would be missed.
    auto inRange = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    float length = clip.length;
    if (!clip.loop || length <= 0) {
        for (auto& e : clip.events)
            if (inRange(e.time)) invokeEvent(e, target);
        return;
    }
    long first = long(std::floor(from / length));
    // Passes past the cap are dropped.
    long last = std::min(long(std::floor(to / length)), first + maxEventPasses);
    // With length 2, a span from 1.5 to 4.5 covers passes 0 to 2. An event at 1 is tested at 1, 3
    // and 5, and only 3 lies in the span.
    for (long pass = first; pass <= last; ++pass)
        for (auto& e : clip.events)
            if (inRange(float(pass) * length + e.time)) invokeEvent(e, target);
}

} // namespace engine
