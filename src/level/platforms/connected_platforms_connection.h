#pragma once
// One link of a ConnectedPlatforms set: riding the trigger platform lifts the target platform.

#include "engine/base/ref.h"
#include "engine/scene/ref_codec.h"

#include <glm/vec3.hpp>

namespace zubo {

class CorePlatform;

struct ConnectedPlatformsConnection {
    engine::Ref<CorePlatform> triggerPlatform;
    engine::Ref<CorePlatform> targetPlatform;
    glm::vec3 targetStartPosition{0};   ///< where the target stood when the set woke
    glm::vec3 targetRestartPosition{0}; ///< where it stood when the latest glide back began

    static void describe(engine::StructFields<ConnectedPlatformsConnection>& f);
};

} // namespace zubo
