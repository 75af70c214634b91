#pragma once
// Inactive copies of a template kept for re-use: a copy is free while its object is inactive and in use
// while it is active. A pool that runs out adds a copy and never shrinks.

#include "engine/base/ref.h"

#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace zubo {

class Spawnable;
class Spawner;

class ObjectPool {
public:
    engine::Ref<Spawnable> templateObject;
    int objectCount = 0;
    engine::Ref<engine::Object> parent;

    /// Deactivates the template and makes `count` free copies under `parent`, linked to `spawner`.
    ObjectPool(Spawnable* templateObject, engine::Object* parent, int count, Spawner* spawner);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::vector<engine::Ref<Spawnable>>& objects() const { return objects_; }

    /// A new copy at the template's pose; activated and announced when `spawn` is set.
    Spawnable& AddObject(bool spawn, Spawner* spawner);
    /// The first free copy (or a new one), active, at the spawn point when one is given, announced.
    Spawnable& SpawnObject(engine::Object* spawnPoint);
    /// Frees a copy: inactive, back at the template's position, announced once.
    void DestroyObject(Spawnable& copy);
    /// Forgets a copy of this pool and destroys its object.
    void RemoveObject(Spawnable* copy);

private:
    std::vector<engine::Ref<Spawnable>> objects_;
    /// What the copies are linked to; a copy added by a full pool is linked to it as well.
    engine::Ref<Spawner> spawner_;
};

} // namespace zubo
