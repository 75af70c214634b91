/*
 * Recycles clones of one template so that repeated spawns need not clone each time. The
 * constructor fills the list; spawning takes the first entry whose object is inactive, and
 * despawning only switches the object off, which is what marks it free again. Each copy points
 * back to the pool, so its own despawn call ends up here.
 */
#include "level/spawners/object_pool.h"

#include "engine/scene/world.h"
#include "level/spawners/spawnable.h"
#include "level/spawners/spawner.h"

#include <algorithm>

namespace zubo {

ObjectPool::ObjectPool(Spawnable* templ, engine::Object* parentObject, int count, Spawner* spawner)
    : templateObject(templ), objectCount(count), parent(parentObject), spawner_(spawner) {
    // Must come before the cloning loop: the copies start out inactive like the template, and
    // would count as in use otherwise.
    templateObject->object().setActive(false);
    for (int i = 0; i < objectCount; ++i)
        AddObject(false, spawner);
}

ObjectPool::~ObjectPool() {
    // The spawner that owns the pool is going: its copies must not call back into it.
    for (auto& copy : objects_)
        if (copy) copy->objectPool = nullptr;
}

Spawnable& ObjectPool::AddObject(bool spawn, Spawner* spawner) {
    engine::Object& original = templateObject->object();
    engine::Object& made = original.world().clone(original, parent.get(), true);
    Spawnable& copy = *made.component<Spawnable>();
    copy.spawner = spawner;
    copy.objectPool = this;
    objects_.emplace_back(&copy);
    if (spawn) {
        made.setActive(true);
        copy.m_onSpawn.raise();
    }
    return copy;
}

Spawnable& ObjectPool::SpawnObject(engine::Object* spawnPoint) {
    // Entries whose reference has gone null are skipped, not removed.
    auto free = std::find_if(objects_.begin(), objects_.end(),
                             [](const engine::Ref<Spawnable>& c) { return c && !c->object().activeSelf(); });
    Spawnable& copy = free != objects_.end() ? **free : AddObject(false, spawner_.get());
    copy.object().setActive(true);
    // Without a spawn point the copy keeps the position it had while free.
    if (spawnPoint) copy.transform().setPosition(spawnPoint->transform().position());
    copy.m_onSpawn.raise();
    return copy;
}

void ObjectPool::DestroyObject(Spawnable& copy) {
    copy.object().setActive(false);
    copy.transform().setPosition(templateObject->transform().position());
    // Raised last: a listener that spawns from this pool may already be handed this same copy.
    copy.m_onDestroy.raise();
}

void ObjectPool::RemoveObject(Spawnable* copy) {
    if (!copy) return;
    auto found = std::find_if(objects_.begin(), objects_.end(),
                              [copy](const engine::Ref<Spawnable>& c) { return c.get() == copy; });
    if (found == objects_.end()) return;
    objects_.erase(found);
    engine::destroy(&copy->object());
}

} // namespace zubo
