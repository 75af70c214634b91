/*
 * Runs a controller's state machine on one object: each update moves the current state's time on,
 * calls clip events, takes at most one transition, updates the state's hooks and writes the
 * blended pose. The public methods are thin wrappers over Impl, which holds all running state,
 * while the controller is only read. Entry points that change something call prepare() first,
 * because it matches the parameter values and the start state to the present controller. Disabling
 * runs exit hooks at once but leaves the reset to the next prepare().
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_binding.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace engine {

ENGINE_TYPE(Animator, engine::Component) {
    type.field("controller", &Animator::controller);
    type.field("speed", &Animator::speed);
    type.field("unscaledTime", &Animator::unscaledTime);
    type.operation("setBool", &Animator::setBool);
    type.operation("setInteger", &Animator::setInteger);
    type.operation("setFloat", &Animator::setFloat);
    type.operation("setTrigger", &Animator::setTrigger);
    type.operation("resetTrigger", &Animator::resetTrigger);
    type.operation("play", &Animator::play);
    type.operation("crossFade", &Animator::crossFade);
}

namespace {

/// "" and "Any" name the transitions that may leave any state.
bool fromAnyState(const AnimatorTransition& t) {
    return t.from.empty() || t.from == "Any";
}

} // namespace

struct Animator::Impl {
    explicit Impl(Animator& a) : self(a) {}

    /// A state under way: which, and for how many seconds of its clip.
    struct Run {
        int state = -1;
        float time = 0;
        bool fresh = true; ///< its events at the starting time have not been called yet
    };

    Animator& self;
    const AnimatorController* bound = nullptr;
    // Parallel to the controller's parameters, by index. All kinds are stored as floats, with
    // bools and triggers as 0 or 1.
    std::vector<float> values;
    // The previous run has a meaning only while fading is set.
    Run current, previous;
    bool fading = false;
    float fadeSeconds = 0, fadeElapsed = 0;
    bool entered = false;      ///< the current state's entry hooks ran and its exit hooks have not
    bool resetPending = false; ///< deactivated: back to defaults at the next activation or write
    bool hooksFound = false;
    // Plain pointers, not owned: a hook must outlive its entry here.
    std::map<std::string, StateHook*, std::less<>> hooks;
    // One binding per clip, shared by the states that use it, and thrown away when the controller
    // changes.
    std::map<const AnimationClip*, std::unique_ptr<ClipBinding>> bindings;
    Pose pose;

    const AnimatorController* ctrl() const { return self.controller.get(); }

    /// Starts over when the controller is new or was swapped.
    void prepare() {
        const AnimatorController* c = ctrl();
        if (c != bound) {
            bound = c;
            bindings.clear();
            hooksFound = false;
            resetToDefaults();
        } else if (resetPending) {
            resetToDefaults();
        }
        if (!hooksFound) findHooks();
    }

    void resetToDefaults() {
        resetPending = false;
        fading = false;
        entered = false;
        values.clear();
        current = Run{};
        const AnimatorController* c = ctrl();
        if (!c) return;
        // Triggers start unset whatever default they carry. One value is pushed per parameter,
        // which findParameter relies on.
        for (auto& p : c->parameters)
            values.push_back(p.kind == AnimatorParameter::Kind::Trigger ? 0 : p.defaultValue);
        current.state = findState(c->defaultState);
        if (current.state < 0 && !c->states.empty()) current.state = 0;
    }

    void findHooks() {
        hooksFound = true;
        const AnimatorController* c = ctrl();
        if (!c) return;
        for (auto& state : c->states)
            for (auto& name : state.hooks) {
                // A name already present is kept, so a hook given through addHook wins over a
                // component of that name.
                if (hooks.count(name)) continue;
                StateHook* hook = findHook(name);
                if (hook)
                    hooks[name] = hook;
                else
                    log::error("{}: state \"{}\" names hook {}, which its object lacks", self.describe(),
                               state.name, name);
            }
    }

    /// "Chime" is the first component of that type on the animator's object, "Chime#2" the second, as the
    /// content files number them, so two states can carry differently set hooks of one type.
    StateHook* findHook(std::string_view name) const {
        std::string_view typeName = name;
        int wanted = 1;
        if (size_t hash = name.find('#'); hash != std::string_view::npos) {
            typeName = name.substr(0, hash);
            // Counting starts at 1, so "Chime#0" or a suffix that is no number, which atoi reads
            // as 0, finds nothing.
            wanted = std::atoi(std::string(name.substr(hash + 1)).c_str());
        }
        int seen = 0;
        for (auto& comp : self.object().allComponents())
            if (comp->alive() && comp->type().name() == typeName)
                if (auto* hook = dynamic_cast<StateHook*>(comp.get()); hook && ++seen == wanted) return hook;
        return nullptr;
    }

    int findState(std::string_view name) const {
        const AnimatorController* c = ctrl();
        if (!c) return -1;
        // All names are tried before any clip, so a state called "Run" wins over an earlier state
        // whose clip is called "Run".
        for (size_t i = 0; i < c->states.size(); ++i)
            if (c->states[i].name == name) return int(i);
        // A state may also be named by its clip.
        for (size_t i = 0; i < c->states.size(); ++i)
            if (const AnimationClip* clip = c->states[i].clip.get(); clip && clip->name() == name)
                return int(i);
        return -1;
    }

    int findParameter(std::string_view name) const {
        const AnimatorController* c = ctrl();
        // Until prepare() has filled the values, the sizes differ and the parameter counts as
        // unknown; this keeps callers from indexing past the end of values.
        if (!c || values.size() != c->parameters.size()) return -1;
        for (size_t i = 0; i < c->parameters.size(); ++i)
            if (c->parameters[i].name == name) return int(i);
        return -1;
    }

    const AnimatorState* state(int index) const {
        const AnimatorController* c = ctrl();
        if (!c || index < 0 || size_t(index) >= c->states.size()) return nullptr;
        return &c->states[size_t(index)];
    }

    float lengthOf(int index) const {
        const AnimatorState* s = state(index);
        const AnimationClip* clip = s ? s->clip.get() : nullptr;
        if (!clip) return 0;
        // The time the state takes to play once at its own speed: a 2 second clip at speed 2 lasts
        // 1 second. A speed of zero or below falls back to the clip's length, which avoids
        // dividing by zero. The animator's own speed is not included.
        return s->speed > 0 ? clip->length / s->speed : clip->length;
    }

    /// The state's own seconds, which run at its speed; its clip's length is in those.
    float clipLength(int index) const {
        const AnimatorState* s = state(index);
        const AnimationClip* clip = s ? s->clip.get() : nullptr;
        return clip ? clip->length : 0;
    }

    void runHooks(int index, bool enter) {
        const AnimatorState* s = state(index);
        if (!s) return;
        float length = lengthOf(index);
        for (auto& name : s->hooks) {
            auto it = hooks.find(name);
            if (it == hooks.end()) continue;
            // An exception from one hook is logged, and the state's remaining hooks still run.
            try {
                if (enter)
                    it->second->enter(self, length);
                else
                    it->second->exit(self);
            } catch (const std::exception& e) {
                log::error("{}: state hook {}: {}", self.describe(), name, e.what());
            }
        }
    }

    void enterCurrent() {
        if (entered) return;
        // Set before the hooks run, so that a hook which calls play() finds the state entered and
        // its exit hooks run in turn.
        entered = true;
        runHooks(current.state, true);
    }

    void exitCurrent() {
        if (!entered) return;
        // Cleared first for the same reason: a switch made from an exit hook must not run the exit
        // hooks again.
        entered = false;
        runHooks(current.state, false);
    }

    /// The old state's exit runs before the new one's entry.
    void switchTo(int index, float startSeconds, float fadeFor) {
        exitCurrent();
        if (fadeFor > 0) {
            // Only one outgoing run is kept. A switch in the middle of a fade drops the older
            // state and fades from the one that was coming in.
            previous = current;
            fading = true;
            fadeSeconds = fadeFor;
            fadeElapsed = 0;
        } else {
            fading = false;
        }
        current = Run{index, startSeconds, true};
        enterCurrent();
    }

    bool conditionHolds(const AnimatorCondition& c) const {
        int p = findParameter(c.parameter);
        // A condition on an unknown parameter fails, which blocks its transition.
        if (p < 0) return false;
        float v = values[size_t(p)];
        using Test = AnimatorCondition::Test;
        switch (c.test) {
        case Test::If:
            return v != 0;
        case Test::IfNot:
            return v == 0;
        case Test::Greater:
            return v > c.threshold;
        case Test::Less:
            return v < c.threshold;
        case Test::Equals:
            return v == c.threshold;
        case Test::NotEqual:
            return v != c.threshold;
        }
        return false;
    }

    bool usesTrigger(const AnimatorTransition& t) const {
        for (auto& c : t.conditions) {
            int p = findParameter(c.parameter);
            if (p >= 0 && ctrl()->parameters[size_t(p)].kind == AnimatorParameter::Kind::Trigger) return true;
        }
        return false;
    }

    bool canTake(const AnimatorTransition& t, int target) const {
        if (target < 0) return false;
        bool any = fromAnyState(t);
        // Reading the name without a null check relies on takeTransitions having made sure that
        // the current state exists.
        if (!any && state(current.state)->name != t.from) return false;
        // A lasting condition on an any-state transition would restart its target every frame.
        if (any && target == current.state && !usesTrigger(t)) return false;
        if (!any && t.hasExitTime && normalizedTime() < t.exitTime) return false;
        for (auto& c : t.conditions)
            if (!conditionHolds(c)) return false;
        return true;
    }

    void takeTransitions() {
        const AnimatorController* c = ctrl();
        if (!c || !state(current.state)) return;
        // The first pass looks at transitions from any state, the second at those naming the
        // current state, so the former win wherever they stand in the list.
        for (int pass = 0; pass < 2; ++pass)
            for (auto& t : c->transitions) {
                if (fromAnyState(t) != (pass == 0)) continue;
                int target = findState(t.to);
                if (!canTake(t, target)) continue;
                // Triggers are used up before the switch, so one set again by an entry hook
                // survives. Only the taken transition's triggers are cleared; others stay set
                // until used or reset.
                for (auto& cond : t.conditions)
                    consumeTrigger(cond.parameter);
                // The duration becomes seconds here: 0.25 of a target with a 2 second clip at
                // speed 2 is a fade of 0.25 seconds.
                switchTo(target, 0, t.duration * lengthOf(target));
                return;
            }
    }

    void consumeTrigger(std::string_view name) {
        int p = findParameter(name);
        if (p >= 0 && ctrl()->parameters[size_t(p)].kind == AnimatorParameter::Kind::Trigger)
            values[size_t(p)] = 0;
    }

    float normalizedTime() const {
        float length = clipLength(current.state);
        // Time is not wrapped, so this passes 1 on later rounds: 5 seconds into a 2 second clip
        // gives 2.5. An exit time once reached therefore stays reached.
        return length > 0 ? current.time / length : 0;
    }

    /// Moves a run on and calls the events it passed; false when an event switched states.
    bool advance(Run& run, float seconds) {
        const AnimatorState* s = state(run.state);
        if (!s) return true;
        float from = run.time;
        // Stops at zero when running backwards.
        run.time = std::max(0.0f, run.time + seconds * s->speed);
        // The starting instant belongs to the first step alone; later steps leave out their start,
        // which the step before has already covered.
        bool includeFrom = run.fresh;
        run.fresh = false;
        const AnimationClip* clip = s->clip.get();
        if (!clip) return true;
        int before = current.state;
        // The run is fully updated before the events are called, because an event may call play()
        // and replace the current run, which run may refer to.
        fireClipEvents(*clip, self.object(), from, run.time, includeFrom);
        return current.state == before;
    }

    ClipBinding* binding(const AnimationClip* clip) {
        if (!clip) return nullptr;
        auto& b = bindings[clip];
        if (!b) b = std::make_unique<ClipBinding>(*clip, self.object());
        return b.get();
    }

    void applyPose() {
        pose.clear();
        // During a fade the two weights add up to 1: 0.125 seconds into a fade of 0.5, the new
        // state gets 0.25 and the old one 0.75.
        float weight = fading && fadeSeconds > 0 ? mathf::clamp01(fadeElapsed / fadeSeconds) : 1;
        if (fading && weight < 1)
            if (const AnimatorState* s = state(previous.state))
                if (ClipBinding* b = binding(s->clip.get()))
                    b->sample(clipTime(*s->clip, previous.time), 1 - weight, pose);
        if (const AnimatorState* s = state(current.state))
            if (ClipBinding* b = binding(s->clip.get()))
                b->sample(clipTime(*s->clip, current.time), weight, pose);
        pose.apply();
    }

    void update(float deltaTime) {
        prepare();
        if (!state(current.state)) return;
        enterCurrent();
        float seconds = deltaTime * self.speed;
        if (fading) {
            // The outgoing state keeps moving and calling its events until the fade ends. The fade
            // itself also runs at the animator's speed.
            advance(previous, seconds);
            fadeElapsed += seconds;
            if (fadeElapsed >= fadeSeconds) fading = false;
        }
        // An event has switched states, so the new one is shown at its starting time, and
        // transitions and hook updates wait for the next frame.
        if (!advance(current, seconds)) {
            applyPose();
            return;
        }
        takeTransitions();
        // The state is looked up again after the transitions, so a state entered just now gets its
        // hooks' first update in the same frame.
        if (const AnimatorState* s = state(current.state))
            for (auto& name : s->hooks)
                if (auto it = hooks.find(name); it != hooks.end()) it->second->update(self);
        applyPose();
    }
};

Animator::Animator() : impl_(std::make_unique<Impl>(*this)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
Animator::~Animator() = default;

void Animator::setBool(const std::string& name, bool v) {
    setFloat(name, v ? 1.0f : 0.0f);
}
bool Animator::getBool(const std::string& name) const {
    return getFloat(name) != 0;
}
void Animator::setInteger(const std::string& name, int v) {
    setFloat(name, float(v));
}
int Animator::getInteger(const std::string& name) const {
    // Cuts the fraction off toward zero: 2.9 reads as 2 and -2.9 as -2.
    return int(getFloat(name));
}

void Animator::setFloat(const std::string& name, float v) {
    // On a disabled animator this carries out the pending reset first, so the value written now is
    // not wiped when it is enabled again.
    impl_->prepare();
    int p = impl_->findParameter(name);
    if (p >= 0) impl_->values[size_t(p)] = v;
}

float Animator::getFloat(const std::string& name) const {
    int p = impl_->findParameter(name);
    return p >= 0 ? impl_->values[size_t(p)] : 0.0f;
}

void Animator::setTrigger(const std::string& name) {
    setFloat(name, 1);
}
void Animator::resetTrigger(const std::string& name) {
    setFloat(name, 0);
}

bool Animator::hasParameter(const std::string& name) const {
    // Asks the controller itself, so the answer does not depend on prepare() having run.
    const AnimatorController* c = controller.get();
    if (!c) return false;
    for (auto& p : c->parameters)
        if (p.name == name) return true;
    return false;
}

void Animator::play(const std::string& stateName, float normalizedTime) {
    if (!activeAndEnabled()) return;
    impl_->prepare();
    int index = impl_->findState(stateName);
    if (index < 0) {
        log::warning("{}: no state \"{}\" to play", describe(), stateName);
        return;
    }
    // A negative time means "keep it running if it is already the current state"; zero or more
    // starts it again from that point.
    if (index == impl_->current.state && impl_->entered && normalizedTime < 0) return;
    // The start is a fraction of the clip: 0.5 of a 2 second clip begins at 1 second. A fade time
    // of 0 switches at once.
    impl_->switchTo(index, std::max(normalizedTime, 0.0f) * impl_->clipLength(index), 0);
}

void Animator::crossFade(const std::string& stateName, float normalizedDuration, float normalizedOffset) {
    if (!activeAndEnabled()) return;
    impl_->prepare();
    int index = impl_->findState(stateName);
    if (index < 0) {
        log::warning("{}: no state \"{}\" to fade to", describe(), stateName);
        return;
    }
    // Repeating the call during the fade does not start it over. Once the fade has ended, the same
    // call fades the state into a new run of itself.
    if (index == impl_->current.state && impl_->fading) return;
    impl_->switchTo(index, normalizedOffset * impl_->clipLength(index),
                    normalizedDuration * impl_->lengthOf(index));
}

// During a fade this is the incoming state; the text is empty when there is none.
std::string Animator::currentState() const {
    const AnimatorState* s = impl_->state(impl_->current.state);
    return s ? s->name : std::string();
}

bool Animator::inState(const std::string& name) const {
    const AnimatorState* s = impl_->state(impl_->current.state);
    return s && s->name == name;
}

bool Animator::currentStateHasTag(const std::string& tag) const {
    const AnimatorState* s = impl_->state(impl_->current.state);
    return s && s->tag == tag;
}

float Animator::normalizedTime() const {
    return impl_->normalizedTime();
}

float Animator::currentStateLength() const {
    return impl_->lengthOf(impl_->current.state);
}

void Animator::addHook(const std::string& name, StateHook* hook) {
    if (hook)
        impl_->hooks[name] = hook;
    else
        impl_->hooks.erase(name);
}

void Animator::wake() {
    // Searches again for names still without a hook.
    impl_->hooksFound = false;
    impl_->prepare();
}

void Animator::enable() {
    impl_->prepare();
    // Entry hooks run here, before the animator joins the update list, not at the first update.
    impl_->enterCurrent();
    if (Animation* animation = world().findModule<Animation>()) animation->add(*this);
}

void Animator::disable() {
    impl_->exitCurrent();
    // The reset is put off, so the parameters and the current state can still be read while the
    // animator is disabled.
    impl_->resetPending = true;
    if (Animation* animation = world().findModule<Animation>()) animation->remove(*this);
}

void Animator::update(float deltaTime) {
    impl_->update(deltaTime);
}

} // namespace engine
