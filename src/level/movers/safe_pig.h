#pragma once
// A piggy bank that runs an elevator on coins: the first coin starts the elevator and its sound, and each
// later coin switches off the next of its triggers, the last one again once the list is used up.

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class ElevatorPlatform;
class MoveToPosition;

class SafePig : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> triggers;
    engine::Ref<MoveToPosition> moveToPosition;
    int counter = -1;
    engine::Ref<ElevatorPlatform> elevator;
    engine::Ref<engine::AudioSource> activeAudio;

    /// A coin arrived: it is consumed and moves the pig on.
    void StartMoving(engine::Collider* collider);
    void DestroyCoin(engine::Collider* collider);

    void wake() override;
};

} // namespace zubo
