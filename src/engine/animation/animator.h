#pragma once
// Keyframed animation. A clip animates fields of components below its object (any described float field,
// and the transform) and raises events that call operations by name. An Animator runs a state machine of
// clips with bool, int, float and trigger parameters, transitions with conditions (any-state ones too),
// cross-fades measured as a fraction of the target state's length, and per-state hooks. Poses are applied
// between the frame and late-frame hooks. The old state's exit hooks run before the new state's entry; a
// deactivated animator goes back to its default state and parameters.

#include "engine/base/asset.h"
#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Animator;

/// A curve for one property: "path/to/child:Component.field" or "path:position.x", "rotation.z", "scale.x",
/// "active", "colour.a".
struct ClipCurve {
    std::string target;
    Curve curve;
    static void describe(StructFields<ClipCurve>& f);
};

struct ClipEvent {
    float time = 0;
    std::string operation; ///< "Component.Operation" or a bare operation name sent as a message
    Value argument;
    static void describe(StructFields<ClipEvent>& f);
};

class AnimationClip : public Asset {
public:
    float length = 1;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

/// Hook object of a state: the game derives from it (a death state, a bark state).
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void enter(Animator&, float /*stateLength*/) {}
    virtual void update(Animator&) {}
    virtual void exit(Animator&) {}
};

struct AnimatorCondition {
    std::string parameter;
    enum class Test { If, IfNot, Greater, Less, Equals, NotEqual } test = Test::If;
    float threshold = 0;
    static void describe(StructFields<AnimatorCondition>& f);
};

/// Names of the tests in content: "If", "IfNot", "Greater", "Less", "Equals", "NotEqual".
std::vector<std::pair<std::string, AnimatorCondition::Test>> enumNames(AnimatorCondition::Test);

struct AnimatorTransition {
    std::string from; ///< "" or "Any" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// Fraction of the target state's length.
    float duration = 0.1f;
    /// Leave only after this fraction of the source state (0: at once; 1: at its end).
    float exitTime = 0;
    bool hasExitTime = false;
    static void describe(StructFields<AnimatorTransition>& f);
};

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::string tag;
    /// Type names of StateHook components on the animator's object that run for this state; "Name#2" is the
    /// second component of that type.
    std::vector<std::string> hooks;
    static void describe(StructFields<AnimatorState>& f);
};

struct AnimatorParameter {
    std::string name;
    enum class Kind { Bool, Int, Float, Trigger } kind = Kind::Bool;
    float defaultValue = 0;
    static void describe(StructFields<AnimatorParameter>& f);
};

/// Names of the kinds in content: "Bool", "Int", "Float", "Trigger".
std::vector<std::pair<std::string, AnimatorParameter::Kind>> enumNames(AnimatorParameter::Kind);

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
};

class Animator : public Component {
public:
    Ref<AnimatorController> controller;
    float speed = 1;
    /// Runs on real time (screens shown while paused).
    bool unscaledTime = false;

    void setBool(const std::string& name, bool v);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int v);
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float v);
    float getFloat(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool hasParameter(const std::string& name) const;

    /// Jumps to a state at a normalised time; playing the state that is already playing does nothing
    /// unless a time is given.
    void play(const std::string& state, float normalizedTime = -1);
    void crossFade(const std::string& state, float normalizedDuration, float normalizedOffset = 0);
    std::string currentState() const;
    bool inState(const std::string& name) const;
    bool currentStateHasTag(const std::string& tag) const;
    /// Normalised time of the current state (may pass 1 when it loops).
    float normalizedTime() const;
    float currentStateLength() const;
    /// Registers a state hook for states naming it in `hooks`.
    void addHook(const std::string& name, StateHook* hook);

    void wake() override;
    void enable() override;
    void disable() override;
    /// Advances states and applies poses (the animation module calls it).
    void update(float deltaTime);
    struct Impl;
    Animator();
    ~Animator() override;

private:
    std::unique_ptr<Impl> impl_;
};

/// Plays one clip with speed, cross-fade and a queue. Clips are named by their resource name. Playing or
/// fading to a clip drops whatever was queued.
class ClipPlayer : public Component {
public:
    std::vector<Ref<AnimationClip>> clips;
    bool playOnWake = true;
    float speed = 1;
    void play(const std::string& clip);
    /// Fades from what plays now over `seconds`.
    void crossFade(const std::string& clip, float seconds);
    /// Plays after the current clip ends (at once when nothing plays).
    void playQueued(const std::string& clip);
    /// Fades over `seconds` to the clip once the current and every clip queued before it have ended.
    void crossFadeQueued(const std::string& clip, float seconds);
    /// The clip's own speed, a factor on `speed` (1 until set).
    void setClipSpeed(const std::string& clip, float clipSpeed);
    /// The clip playing, or fading in; none when stopped.
    const AnimationClip* currentClip() const;
    /// Holds the pose it has reached.
    void stop();
    bool isPlaying() const;

    void enable() override;
    void disable() override;
    /// Advances and applies the pose (the animation module calls it).
    void update(float deltaTime);
    struct Impl;
    ClipPlayer();
    ~ClipPlayer() override;

private:
    std::unique_ptr<Impl> impl_;
};

/// Runs enabled animators and clip players between the frame and late-frame hooks.
class Animation : public Module {
public:
    explicit Animation(World& world);
    void animate() override;
    void add(Animator& animator);
    void remove(Animator& animator);
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ClipPlayer>> players_;
};

/// Adds the animation module to a world.
Animation& installAnimation(World& world);

} // namespace engine
