/*
 * Sends a despawn to the pool that holds the copy, or destroys the object when there is none; the
 * pool raises m_onDestroy in the first case and destroy() in the second.
 */
#include "level/spawners/spawnable.h"

#include "level/spawners/object_pool.h"
#include "level/spawners/spawner.h"

namespace zubo {

ENGINE_TYPE(Spawnable, engine::Component) {
    type.field("m_onSpawn", &Spawnable::m_onSpawn);
    type.field("m_onDestroy", &Spawnable::m_onDestroy);
    type.operation("OnSpawn", &Spawnable::OnSpawn);
    type.operation("Destroy", &Spawnable::Destroy);
}

void Spawnable::Destroy() {
    if (objectPool) {
        objectPool->DestroyObject(*this);
        return;
    }
    engine::destroy(&object());
}

void Spawnable::destroy() {
    m_onDestroy.raise();
}

} // namespace zubo
