#pragma once
// A frame-rate label in the top left corner: the average of time scale over frame time, restarted every
// `updateInterval` while the game runs above 20 frames a second (below that the average runs on).

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace zubo {

class FPSHUD : public engine::Component {
public:
    float updateInterval = 0.5f; ///< seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0; ///< seconds until the next reading
    float fps = 0;

    static constexpr float RESTART_ABOVE_FPS = 20;
    static constexpr int TARGET_FRAME_RATE = 60;

    void wake() override;
    void start() override;
    void frame() override;

private:
    engine::Ref<engine::Text> label_;
};

} // namespace zubo
