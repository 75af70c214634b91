/*
 * Registers the editing aids with the engine by type, field and operation name; the one step done
 * while running is the copying of an object's layer.
 */
#include "core/debug/inspector_aids.h"

#include "engine/scene/object.h"

namespace zubo {

ENGINE_TYPE(DebugLayerMask, engine::Component) {
    type.field("layerMaskIndex", &DebugLayerMask::layerMaskIndex);
}

void DebugLayerMask::frame() {
    // Overwritten every frame, so a value set in the field by hand doesn't last and never changes
    // the object's layer.
    layerMaskIndex = object().layer();
}

ENGINE_TYPE(DebugPauseOnCall, engine::Component) {
    type.operation("call", &DebugPauseOnCall::call);
}

ENGINE_TYPE(DebugVertices, engine::Component) {
    type.field("option", &DebugVertices::option);
}

// These four have neither fields nor operations, so only the types themselves are registered.
ENGINE_TYPE(CreateScreenshot, engine::Component) {}
ENGINE_TYPE(SetChildrenLayer, engine::Component) {}
ENGINE_TYPE(SVGDebugMesh, engine::Component) {}
ENGINE_TYPE(SpriteUtils, engine::Component) {}

ENGINE_TYPE(EditInIsolation, engine::Component) {
    type.field("_wasEnabled", &EditInIsolation::_wasEnabled);
}

} // namespace zubo
