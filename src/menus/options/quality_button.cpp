/*
 * Holds what the settings screens share when a detail level is chosen. A caller runs apply first,
 * then showSelection and UpdateMenu, since these two read back what apply has stored and set up.
 */
#include "menus/options/quality_button.h"

#include "core/quality/quality_settings_manager.h"
#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/scene/ref_codec.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "hero/camera/camera_controller.h"
#include "menus/screens/canvas_control.h"

namespace zubo {

void QualityButton::describe(engine::StructFields<QualityButton>& f) {
    f("quality", &QualityButton::quality)("button", &QualityButton::button)("text", &QualityButton::text)(
        "underline", &QualityButton::underline);
}

void GraphicsDetailChoice::apply(GraphicsSettings detail) {
    SaveManager::setGraphicsDetail(detail);
    // Init is given no level, so the new one must be in the save slot by now.
    QualitySettingsManager::Init();
}

void GraphicsDetailChoice::showSelection(const std::vector<QualityButton>& buttons) {
    GraphicsSettings stored = SaveManager::GraphicsDetail();
    for (const QualityButton& entry : buttons)
        entry.underline->object().setActive(entry.quality == stored);
}

void GraphicsDetailChoice::UpdateMenu() {
    // On other screens the backdrop is left as it is.
    if (!CanvasSwitcher::isGame() && !CanvasSwitcher::isScreenActive(CanvasSwitcher::PAUSE)) return;
    bool post = QualitySettingsManager::postprocess();
    // The switch drives both calls in opposite senses, so the background and the blur are never
    // requested together.
    CanvasControl::ShowMenuBackground(!post);
    CameraController::BlurEffect(post, 0);
}

} // namespace zubo
