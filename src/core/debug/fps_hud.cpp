/*
 * Asks the host for its target frame rate and makes the label on waking, then gathers one sample
 * per unpaused frame and averages them when the countdown runs out.
 */
#include "core/debug/fps_hud.h"

#include "core/debug/debug_overlay.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace zubo {
namespace {

constexpr engine::Rect LABEL_RECT{0, 0, 100, 40};

} // namespace

ENGINE_TYPE(FPSHUD, engine::Component) {
    type.field("updateInterval", &FPSHUD::updateInterval);
    type.field("accum", &FPSHUD::accum);
    type.field("frames", &FPSHUD::frames);
    type.field("timeleft", &FPSHUD::timeleft);
    type.field("fps", &FPSHUD::fps);
}

void FPSHUD::wake() {
    world().host().setTargetFrameRate(TARGET_FRAME_RATE);
    label_ = &DebugOverlay::label(DebugOverlay::canvas(object()), "FPS", LABEL_RECT);
}

void FPSHUD::start() {
    timeleft = updateInterval;
}

void FPSHUD::frame() {
    float dt = time().deltaTime;
    // A paused frame has no length and would make the average 0/0 for good.
    if (dt > 0) {
        timeleft -= dt;
        // A frame of 0.02 s at time scale 1 adds 50.
        accum += time().timeScale / dt;
        ++frames;
        if (timeleft <= 0) {
            fps = accum / float(frames);
            // At a steady 15 frames a second the sums stay and the countdown remains at or below
            // zero, so every further frame gives a new reading over all samples so far.
            if (fps > RESTART_ABOVE_FPS) {
                accum = 0;
                frames = 0;
                timeleft = updateInterval;
            }
        }
    }
    label_->setText(fmt::format("{:.2f} FPS", fps));
}

} // namespace zubo
