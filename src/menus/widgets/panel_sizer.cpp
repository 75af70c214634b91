/*
 * Applies two sizes, each once when its component wakes: the width of a strip of screens and the
 * reference resolution of a canvas. Neither is worked out again here, so later changes to the
 * screen or to the fields have no effect by themselves.
 */
#include "menus/widgets/panel_sizer.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace zubo {

ENGINE_TYPE(PanelSizer, engine::Component) {
    type.field("trans", &PanelSizer::trans);
    type.field("count", &PanelSizer::count);
}

void CanvasResolution::describe(engine::StructFields<CanvasResolution>& f) {
    f("deviceMask", &CanvasResolution::deviceMask)("referenceResolution",
                                                   &CanvasResolution::referenceResolution);
}

ENGINE_TYPE(CanvasScalerOnDevicePlatform, engine::Component) {
    type.field("canvasResolutions", &CanvasScalerOnDevicePlatform::canvasResolutions);
    type.field("canvasScaler", &CanvasScalerOnDevicePlatform::canvasScaler);
}

ENGINE_TYPE(NewBehaviourScript, engine::Component) {}

void PanelSizer::wake() {
    engine::RectTransform& strip = *trans;
    float screenWidth = world().module<engine::Ui>().screenSize().x;
    // Replaces the width and keeps the height: a count of 3 on a screen 1920 wide gives 5760.
    strip.setSizeDelta({float(count) * screenWidth, strip.sizeDelta().y});
}

void CanvasScalerOnDevicePlatform::wake() {
    DevicePlatform running = DevicePlatformUtils::platform();
    // The loop runs on after a match, so put general records first and special ones after them.
    // With no match the canvas keeps the resolution it had.
    for (const CanvasResolution& r : canvasResolutions)
        if (DevicePlatformUtils::Contains(r.deviceMask, running))
            canvasScaler->referenceResolution = r.referenceResolution;
}

} // namespace zubo
