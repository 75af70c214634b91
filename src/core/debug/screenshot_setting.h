#pragma once
// Picture sizes of the editor's screenshot tool, kept as a record.

#include "engine/base/asset.h"
#include "engine/base/codec.h"

#include <string>
#include <vector>

namespace zubo {

struct ScreenshotSetting {
    std::string name;
    int width = 1920, height = 1024; ///< pixels
    int antialiasing = 8;            ///< samples
    static void describe(engine::StructFields<ScreenshotSetting>& f);
};

class ScreenshotSettingArray : public engine::Asset {
public:
    std::vector<ScreenshotSetting> settings;
};

} // namespace zubo
