#pragma once
// Marks a template that spawners copy, and every copy: it knows the spawner (and the pool) that made it and
// tells the scene when it is spawned and when it is despawned or destroyed.

#include "engine/scene/component.h"

namespace zubo {

class ObjectPool;
class Spawner;

class Spawnable : public engine::Component {
public:
    /// The pool that owns this copy; none for unpooled copies and for the template. The spawner owns the
    /// pool.
    ObjectPool* objectPool = nullptr;
    engine::Ref<Spawner> spawner;
    engine::Event<> m_onSpawn;
    engine::Event<> m_onDestroy;

    engine::Event<>& onSpawn() { return m_onSpawn; }
    engine::Event<>& onDestroy() { return m_onDestroy; }

    void OnSpawn() { m_onSpawn.raise(); }
    /// A pooled copy goes back to its pool; any other object is destroyed.
    void Destroy();

    void destroy() override;
};

} // namespace zubo
