/*
 * Gates start-up behind the logo animation through two flags. m_Ended is raised by the animation's
 * end event, or by wake when there is no animator or the quality manager is already up; frame
 * polls it, runs the initialiser and then switches to the main canvas. m_WasDone latches that
 * step, so later events and frames do nothing.
 */
#include "core/startup/intro_logos_animation_controller.h"

#include "core/quality/quality_settings_manager.h"
#include "core/screens/canvas_switcher.h"
#include "core/startup/splash_screen_manager.h"
#include "engine/base/log.h"

namespace zubo {
namespace {

constexpr const char* LOGO_SEQUENCES[] = {"chinese", "english", "worldwide", "tovrane", "console"};

} // namespace

ENGINE_TYPE(IntroLogosAnimationController, engine::Component) {
    type.field("m_Animator", &IntroLogosAnimationController::m_Animator);
    type.field("m_InitManager", &IntroLogosAnimationController::m_InitManager);
    type.field("m_Ended", &IntroLogosAnimationController::m_Ended);
    type.field("m_WasDone", &IntroLogosAnimationController::m_WasDone);
    type.operation("onEnd", &IntroLogosAnimationController::onEnd);
}

void IntroLogosAnimationController::wake() {
    // The quality manager is made by the start-up, so it tells the first visit of the run from a later one.
    if (!QualitySettingsManager::WasInited()) {
        if (!m_Animator) {
            // Without the logos there is nothing to wait for.
            engine::log::error("{} has no logo animator", describe());
            m_Ended = true;
            return;
        }
        // Clears all five flags, leaving start to raise just PLAYED_SEQUENCE.
        for (const char* sequence : LOGO_SEQUENCES)
            m_Animator->setBool(sequence, false);
    } else if (!m_WasDone) {
        m_Ended = true;
    }
}

void IntroLogosAnimationController::start() {
    if (m_Animator) m_Animator->setBool(PLAYED_SEQUENCE, true);
}

void IntroLogosAnimationController::onEnd() {
    if (!m_WasDone) m_Ended = true;
}

void IntroLogosAnimationController::frame() {
    if (!m_Ended || m_WasDone) return;
    // Set before the work below, so that a throw from init cannot make the next frame run it
    // again.
    m_WasDone = true;
    if (m_InitManager)
        m_InitManager->init();
    else
        engine::log::error("{} has no start-up initialiser", describe());
    // Reached with or without an initialiser, so a missing one does not hold back the menu.
    CanvasSwitcher::instance()->showScreenNow(std::string(CanvasSwitcher::MAIN), true);
}

} // namespace zubo
