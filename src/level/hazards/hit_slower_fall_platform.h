#pragma once
// A hazard for the slow-fall vehicle: it costs the vehicle a life, and kills its rider only once the vehicle
// had none left. The hero's own colliders pass it unharmed.

#include "level/hazards/kill_character.h"

namespace zubo {

class HitSlowerFallPlatform : public KillCharacter {
public:
    void Kill(engine::Collider* collider) override;
};

} // namespace zubo
