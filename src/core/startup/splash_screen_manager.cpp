/*
 * Brings the game's services up in one pass when the logo controller calls init, just before it
 * shows the main screen. Until then wake has done no more than set the cursor and log.
 */
#include "core/startup/splash_screen_manager.h"

#include "core/language/language.h"
#include "core/quality/quality_settings_manager.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "hero/camera/black_cam.h"
#include "hero/input/player_cursor.h"
#include "menus/toast/toast_manager.h"
#include "services/achievements/achievement_bridge.h"
#include "services/achievements/achievement_manager.h"
#include "services/analytics/analytics_manager.h"

namespace zubo {

ENGINE_TYPE(SplashScreenManager, engine::Component) {
    type.field("objectsToActiveOnInit", &SplashScreenManager::objectsToActiveOnInit);
    type.operation("init", &SplashScreenManager::init);
}

void SplashScreenManager::wake() {
    engine::log::message("SplascreenManager awake started");
    PlayerCursor::ShowHWNormal();
    engine::log::message("SplascreenManager awake done");
}

void SplashScreenManager::init() {
    // The listed objects are switched on first, so code they run on waking comes ahead of the Init
    // calls below.
    for (const engine::Ref<engine::Object>& o : objectsToActiveOnInit)
        if (o) o->setActive(true);
    Language::Init();
    BlackCam::Create();
    AnalyticsManager::Init();
    AchievementBridge::Init();
    QualitySettingsManager::Init();
    // Whatever scale was left before, game time runs at its normal rate from here.
    engine::world().time().timeScale = 1;
    AchievementManager::EnsureInitialized();
    ToastManager::EnsureInitialized();
}

} // namespace zubo
