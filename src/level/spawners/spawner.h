#pragma once
// Makes copies of a template that carries a Spawnable: a fresh copy per spawn, or one re-used from a pool.
// It spawns on a fixed period of game time, or when told to.

#include "engine/scene/component.h"

#include <memory>

namespace zubo {

class ObjectPool;
class Spawnable;

class Spawner : public engine::Component {
public:
    engine::Ref<Spawnable> templateObject;
    bool usePool = false;
    int poolInstanceCount = 10;
    std::unique_ptr<ObjectPool> pool;
    float spawnByTime = 0;        ///< seconds between automatic spawns; 0 or less switches them off
    float spawnByTimeCounter = 0; ///< seconds
    engine::Ref<engine::Object> spawnPoint;

    Spawner();
    ~Spawner() override;

    void Spawn() { Spawn(true); }
    /// A pooled copy is always activated.
    void Spawn(bool setActive);

    void wake() override;
    void frame() override;

private:
    void spawnCopy(bool setActive);
};

} // namespace zubo
