/*
 * Waking prepares one tween that draws the flash, and enabling starts a routine that ignites it.
 * Each ignition draws a random size, alpha and duration, emits the burst, restarts the tween and,
 * when repeating, waits and ignites again. The tween's updates read the size and alpha the routine
 * stored, so one ignition keeps its values throughout.
 */
#include "level/effects/sparks.h"

#include "core/tween/tiny_tween.h"
#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(Sparks, engine::Component) {
    type.field("sparkParticles", &Sparks::sparkParticles);
    type.field("repeat", &Sparks::repeat);
    type.field("emitMin", &Sparks::emitMin);
    type.field("emitMax", &Sparks::emitMax);
    type.field("delayMin", &Sparks::delayMin);
    type.field("delayMax", &Sparks::delayMax);
    type.field("sparkIgnite", &Sparks::sparkIgnite);
    type.field("sparkIgniteAlphaCurve", &Sparks::sparkIgniteAlphaCurve);
    type.field("sparkIgniteSizeCurve", &Sparks::sparkIgniteSizeCurve);
    type.field("sparkIgniteMinDuration", &Sparks::sparkIgniteMinDuration);
    type.field("sparkIgniteMaxDuration", &Sparks::sparkIgniteMaxDuration);
    type.field("sparkIgniteMinSize", &Sparks::sparkIgniteMinSize);
    type.field("sparkIgniteMaxSize", &Sparks::sparkIgniteMaxSize);
    type.field("sparkIgniteMinAlpha", &Sparks::sparkIgniteMinAlpha);
    type.field("sparkIgniteMaxAlpha", &Sparks::sparkIgniteMaxAlpha);
    type.operation("IgniteSparks", &Sparks::IgniteSparks);
}

float Sparks::between(float min, float max) {
    return min + (max - min) * engine::mathf::randomRange(world().host().random(), 0.0f, 1.0f);
}

void Sparks::wake() {
    tween = TinyTween::create(1, nullptr, TinyTween::WrapMode::ONCE);
    // The callback checks this reference, so an update that arrives after the component is gone
    // does nothing.
    engine::Ref<Sparks> self(this);
    tween->OnUpdate = [self](TinyTween&) {
        if (self) self->flash();
    };
    tween->target = this;
    tween->Stop();
}

void Sparks::enable() {
    if (sparkParticles) sparkParticles->clear();
    if (sparkIgnite) {
        // The flash starts invisible, so one cut short by disabling does not reappear at its old
        // size.
        sparkIgnite->transform().setLocalScale(glm::vec3(0));
        sparkIgnite->colour.a = 0;
    }
    IgniteSparks();
}

void Sparks::disable() {
    lastRoutine.stop();
    lastRoutine = {};
}

void Sparks::destroy() {
    if (tween) tween->Destroy();
}

void Sparks::IgniteSparks() {
    // Stopping the earlier routine keeps a single chain running: an ignition from outside replaces
    // the pending pause instead of adding a second series.
    lastRoutine.stop();
    lastRoutine = run(ignite());
}

engine::Routine Sparks::ignite() {
    // An inactive component waits one frame and then ignites whatever its state; the check further
    // down keeps it from repeating if it is still inactive.
    if (!activeAndEnabled()) {
        auto wait = engine::nextFrame();
        co_await wait;
    }
    sparkIgniteSize = between(sparkIgniteMinSize, sparkIgniteMaxSize);
    sparkAlpha = between(sparkIgniteMinAlpha, sparkIgniteMaxAlpha);
    tween->duration = between(sparkIgniteMinDuration, sparkIgniteMaxDuration);
    if (sparkParticles) {
        const float count = between(float(emitMin), float(emitMax));
        // With the default ranges this gives from 5 particles (10 at size 0.5) to 30 (20 at size
        // 1.5), so the size must be drawn first.
        sparkParticles->emit(engine::mathf::roundToInt(count * sparkIgniteSize));
    }
    tween->Restart();
    if (!activeAndEnabled() || !repeat) co_return;
    auto pause = engine::seconds(between(delayMin, delayMax));
    co_await pause;
    // This replaces the handle of the routine that is running here, so it has to stay the last
    // step.
    IgniteSparks();
}

void Sparks::flash() {
    if (!sparkIgnite) return;
    const float p = tween->normalizedProgress();
    // With the default curves, a flash of size 1 and alpha 0.4 stands at scale 0.5 and alpha 0.2
    // halfway through.
    sparkIgnite->transform().setLocalScale(glm::vec3(sparkIgniteSize * sparkIgniteSizeCurve.evaluate(p)));
    sparkIgnite->colour.a = sparkAlpha * sparkIgniteAlphaCurve.evaluate(p);
}

} // namespace zubo
