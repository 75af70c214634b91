/*
 * Gives the engine the names of a picture setting's four fields and of the asset's list of such
 * settings.
 */
#include "core/debug/screenshot_setting.h"

namespace zubo {

void ScreenshotSetting::describe(engine::StructFields<ScreenshotSetting>& f) {
    f("name", &ScreenshotSetting::name)("width", &ScreenshotSetting::width)(
        "height", &ScreenshotSetting::height)("antialiasing", &ScreenshotSetting::antialiasing);
}

ENGINE_TYPE(ScreenshotSettingArray, engine::Asset) {
    type.field("settings", &ScreenshotSettingArray::settings);
}

} // namespace zubo
