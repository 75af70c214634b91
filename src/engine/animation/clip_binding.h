#pragma once
// A clip's curves bound to the properties they drive below one object, and the pose they add up to. Targets
// read "Child/Path:Component.field" (a float, bool or int field or property, or one axis of a vector field:
// "Renderer.colour.a"; a bool is on above 0.5, an int rounds to the nearest),
// "Child/Path:position.x", "rotation.z" (degrees), "scale.y", "active", or a bare field of the first
// component that has it ("colour.a"). A path may be empty: the animated object itself.

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace engine {

/// One animated property, bound once.
struct AnimatedProperty {
    /// `FloatField` writes a float field in place; `ValueField` goes through the field's reader (a property's
    /// setter), as a value of `valueKind`.
    enum class Kind { FloatField, ValueField, VectorField, Position, Rotation, Scale, Active };
    Kind kind = Kind::FloatField;
    Ref<Object> object;
    Ref<Component> component;
    const Field* field = nullptr;
    int axis = 0;
    Value::Kind valueKind = Value::Kind::Float;

    bool sameAs(const AnimatedProperty& o) const {
        return kind == o.kind && object == o.object && component == o.component && field == o.field &&
               axis == o.axis;
    }
    void write(float value) const;
};

/// Weighted values of several clips for one frame; blends those that drive the same property.
class Pose {
public:
    void add(const AnimatedProperty& property, float value, float weight);
    void apply() const;
    void clear() { entries_.clear(); }

private:
    struct Entry {
        const AnimatedProperty* property;
        float sum;
        float weight;
    };
    std::vector<Entry> entries_;
};

class ClipBinding {
public:
    /// Binds each curve of `clip` below `root`; a target that cannot be found is logged once, here.
    ClipBinding(const AnimationClip& clip, Object& root);
    /// Adds the clip's values at `clipTime` seconds.
    void sample(float clipTime, float weight, Pose& pose) const;

private:
    struct Bound {
        const Curve* curve;
        AnimatedProperty property;
    };
    std::vector<Bound> bound_;
};

/// Seconds into a clip for a state that has run `elapsed` seconds: clamped, or wrapped when it loops, with
/// a whole number of passes showing the last pose.
float clipTime(const AnimationClip& clip, float elapsed);

/// Calls the operations of the clip's events that fall in (from, to], or [from, to] when `includeFrom`, on
/// the components of `target`. Looping clips call theirs once per pass.
void fireClipEvents(const AnimationClip& clip, Object& target, float from, float to, bool includeFrom);

} // namespace engine
