#pragma once
// Plays the logos of the first scene and, when their animation ends, runs the start-up once and shows the
// main menu. Shown again later in the same run (the catalogue's main-menu scene is this one), it skips the
// logos and shows the menu in its first frame.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace zubo {

class SplashScreenManager;

class IntroLogosAnimationController : public engine::Component {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<SplashScreenManager> m_InitManager;
    bool m_Ended = false;   ///< the logos have finished, or are to be skipped
    bool m_WasDone = false; ///< start-up has run

    /// The logo sequence the animator plays; the others belong to other editions of the game.
    static constexpr const char* PLAYED_SEQUENCE = "worldwide";

    /// Bound to an event at the end of the logo animation.
    void onEnd();

    void wake() override;
    void start() override;
    void frame() override;
};

} // namespace zubo
