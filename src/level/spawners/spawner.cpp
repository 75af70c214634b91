/*
 * Spawns copies of the template in one of two ways, fixed when the component wakes. With a pool,
 * every spawn goes through it; without one, each spawn clones the template, which waking has
 * switched off. The frame timer and the registered operations both end in Spawn(bool).
 */
#include "level/spawners/spawner.h"

#include "engine/scene/time.h"

#include "engine/scene/world.h"
#include "level/spawners/object_pool.h"
#include "level/spawners/spawnable.h"

namespace zubo {

ENGINE_TYPE(Spawner, engine::Component) {
    type.field("templateObject", &Spawner::templateObject);
    type.field("usePool", &Spawner::usePool);
    type.field("poolInstanceCount", &Spawner::poolInstanceCount);
    type.field("spawnByTime", &Spawner::spawnByTime);
    type.field("spawnByTimeCounter", &Spawner::spawnByTimeCounter);
    type.field("spawnPoint", &Spawner::spawnPoint);
    type.operation("Spawn", static_cast<void (Spawner::*)()>(&Spawner::Spawn));
    type.operation("Spawn", static_cast<void (Spawner::*)(bool)>(&Spawner::Spawn));
}

// Defined here, where ObjectPool is a complete type, as the unique_ptr member needs to delete it.
Spawner::Spawner() = default;
Spawner::~Spawner() = default;

void Spawner::wake() {
    if (usePool) {
        pool = std::make_unique<ObjectPool>(templateObject.get(), &object(), poolInstanceCount, this);
        return;
    }
    Spawnable& original = *templateObject;
    original.spawner = this;
    // Read before the template is switched off: the first unpooled copy, made right here, takes
    // over that state.
    bool wasActive = original.object().activeSelf();
    original.object().setActive(false);
    Spawn(wasActive);
}

void Spawner::frame() {
    if (spawnByTime <= 0) return;
    spawnByTimeCounter += time().deltaTime;
    // One spawn a frame at most: a long frame leaves the rest to the next ones.
    if (spawnByTimeCounter > spawnByTime) {
        Spawn(true);
        // Subtracts the period instead of zeroing, so the excess counts: with a period of 2, a
        // counter of 2.1 leaves 0.1.
        spawnByTimeCounter -= spawnByTime;
    }
}

void Spawner::Spawn(bool setActive) {
    if (pool) {
        pool->SpawnObject(spawnPoint.get());
        return;
    }
    spawnCopy(setActive);
}

void Spawner::spawnCopy(bool setActive) {
    engine::Object& original = templateObject->object();
    // The template is inactive by now, so the copy starts inactive.
    engine::Object& made = world().clone(original, nullptr, true);
    made.setName(original.name());
    made.transform().setPosition(spawnPoint->transform().position());
    made.setParent(&object(), true);
    Spawnable& copy = *made.component<Spawnable>();
    copy.spawner = this;
    if (setActive) made.setActive(true);
    // Announced even when the copy stays inactive.
    copy.m_onSpawn.raise();
}

} // namespace zubo
