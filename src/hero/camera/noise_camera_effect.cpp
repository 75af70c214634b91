/*
 * Counts game time in lateFrame() and, once `speed` seconds have gathered, puts the texture at
 * `index` on the material and moves the index on, wrapping at the end. noiseSamples must hold at
 * least one texture, as at() throws on an index outside the list.
 */
#include "hero/camera/noise_camera_effect.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(NoiseCameraEffect, engine::Component) {
    type.field("mat", &NoiseCameraEffect::mat);
    type.field("noiseSamples", &NoiseCameraEffect::noiseSamples);
    type.field("speed", &NoiseCameraEffect::speed);
    type.field("index", &NoiseCameraEffect::index);
    type.field("elapsedTime", &NoiseCameraEffect::elapsedTime);
}

void NoiseCameraEffect::lateFrame() {
    elapsedTime += world().time().deltaTime;
    if (elapsedTime < speed) return;
    // The textures belong to the resources; the material only points at them.
    engine::Texture* next = noiseSamples.at(size_t(index)).get();
    // This shared_ptr has no owner and so no reference count: dropping it never deletes the
    // texture.
    mat->setTexture("_MainTex", std::shared_ptr<engine::Texture>(std::shared_ptr<engine::Texture>(), next));
    index = (index + 1) % int(noiseSamples.size());
    // The overshoot is dropped: at 0.1 s a frame and a speed of 0.25, textures change every 0.3 s.
    elapsedTime = 0;
}

} // namespace zubo
