#pragma once
// A flip-book of noise textures on a material: every `speed` seconds of game time the next one becomes its
// main texture, round and round.

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace zubo {

class NoiseCameraEffect : public engine::Component {
public:
    engine::Ref<engine::Material> mat;
    std::vector<engine::Ref<engine::Texture>> noiseSamples;
    float speed = 0.25f; ///< seconds each texture shows
    int index = 0;       ///< the next texture
    float elapsedTime = 0;

    void lateFrame() override;
};

} // namespace zubo
