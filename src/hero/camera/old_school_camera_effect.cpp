/*
 * Runs the camera's finished picture through one material in a single blit from source to
 * destination, keeping no state between frames; the material comes from the registered `mat`
 * field.
 */
#include "hero/camera/old_school_camera_effect.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/ref_codec.h"

namespace zubo {

ENGINE_TYPE(OldSchoolCameraEffect, engine::Component) {
    type.field("mat", &OldSchoolCameraEffect::mat);
}

bool OldSchoolCameraEffect::imageEffect(engine::Camera&, engine::RenderTexture& source,
                                        engine::RenderTexture* destination) {
    world().module<engine::Graphics>().blit(source, destination, mat.get());
    return true;
}

} // namespace zubo
