#include "engine/animation/tweens.h"

#include "engine/base/curve.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

#include <exception>
#include <utility>
#include <vector>

namespace engine::tweens {

/// What a tween drives of its thing; a newer tween replaces an older one of the same thing and kind.
enum class Kind { Position, Turn, Colour };

struct TweenState {
    const Referable* driven = nullptr; ///< compared only while `anchor` says it lives
    std::shared_ptr<Anchor> anchor;
    Kind kind = Kind::Position;
    float seconds = 0;
    float elapsed = 0; ///< game seconds
    Curve curve = Curve::easeInOut();
    /// Writes the value at `share` of the way; `landed` writes the target itself.
    std::function<void(float share, bool landed)> apply;
    std::function<void()> done;
    bool over = false;

    bool drivesTheSameAs(const TweenState& other) const {
        return kind == other.kind && anchor->alive && other.anchor->alive && driven == other.driven;
    }
};

namespace {

/// Advances every tween once a frame, in the animation phase.
class TweenRunner : public Module {
public:
    explicit TweenRunner(World& world) : world_(world) {}
    ~TweenRunner() override {
        for (auto& t : tweens_)
            t->over = true;
    }

    void add(std::shared_ptr<TweenState> tween) {
        for (auto& older : tweens_)
            if (!older->over && older->drivesTheSameAs(*tween)) older->over = true;
        tweens_.push_back(std::move(tween));
    }

    void animate() override {
        const float dt = world_.time().deltaTime;
        // Tweens started by a completion during this pass begin in the next frame.
        const size_t count = tweens_.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<TweenState> tween = tweens_[i]; // a completion may grow the list
            if (tween->over) continue;
            if (!tween->anchor->alive) {
                tween->over = true;
                continue;
            }
            advance(*tween, dt);
        }
        std::erase_if(tweens_, [](const auto& t) { return t->over; });
    }

private:
    static void advance(TweenState& tween, float dt) {
        tween.elapsed += dt;
        if (tween.elapsed < tween.seconds) {
            tween.apply(tween.curve.evaluate(tween.elapsed / tween.seconds), false);
            return;
        }
        tween.apply(1, true);
        tween.over = true;
        complete(tween);
    }

    static void complete(TweenState& tween) {
        // Moved out before the call: the completion may set another one on this handle while it runs. The
        // name is taken first, as the completion may destroy what was driven.
        std::function<void()> done = std::exchange(tween.done, nullptr);
        if (!done) return;
        const std::string what = tween.driven->describe();
        try {
            done();
        } catch (const std::exception& e) {
            log::error("{}: tween completion: {}", what, e.what());
        }
    }

    World& world_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

TweenRunner& runner() {
    World& world = World::current();
    if (auto* r = world.findModule<TweenRunner>()) return *r;
    auto made = std::make_unique<TweenRunner>(world);
    TweenRunner& r = *made;
    world.addModule(typeid(TweenRunner), std::move(made));
    return r;
}

/// A tween from `from` to `to` written by `write`, which is called only while `driven` lives.
template <class V, class Write>
Tween start(const Referable& driven, Kind kind, V from, V to, float seconds, Write write) {
    auto tween = std::make_shared<TweenState>();
    tween->driven = &driven;
    tween->anchor = driven.anchor();
    tween->kind = kind;
    tween->seconds = seconds;
    tween->apply = [from, to, write](float share, bool landed) {
        write(landed ? to : from + (to - from) * share);
    };
    runner().add(tween);
    return Tween(std::move(tween));
}

} // namespace

Tween& Tween::ease(const Curve& curve) {
    state_->curve = curve;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> done) {
    state_->done = std::move(done);
    return *this;
}

bool Tween::running() const {
    return !state_->over && state_->anchor->alive;
}

Tween moveWorld(Object& object, glm::vec3 target, float seconds) {
    Transform& t = object.transform();
    return start(object, Kind::Position, t.position(), target, seconds,
                 [&t](glm::vec3 p) { t.setPosition(p); });
}

Tween moveLocal(Object& object, glm::vec3 target, float seconds) {
    Transform& t = object.transform();
    return start(object, Kind::Position, t.localPosition(), target, seconds,
                 [&t](glm::vec3 p) { t.setLocalPosition(p); });
}

Tween rotateZ(Object& object, float degrees, float seconds) {
    Transform& t = object.transform();
    // The same angle as now, taken within half a turn of the target, so that the way there is the shorter one
    // and the landing writes `degrees` as asked.
    const float from = degrees - mathf::deltaAngle(t.angle(), degrees);
    return start(object, Kind::Turn, from, degrees, seconds, [&t](float a) { t.setAngle(a); });
}

Tween colour(Renderer& renderer, glm::vec4 target, float seconds) {
    return start(renderer, Kind::Colour, renderer.colour, target, seconds,
                 [&renderer](glm::vec4 c) { renderer.colour = c; });
}

Tween colour(Graphic& graphic, glm::vec4 target, float seconds) {
    return start(graphic, Kind::Colour, graphic.colour, target, seconds,
                 [&graphic](glm::vec4 c) { graphic.colour = c; });
}

} // namespace engine::tweens
