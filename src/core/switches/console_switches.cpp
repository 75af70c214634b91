/*
 * Registers four empty component types with the engine, with no fields or operations.
 */
#include "core/switches/console_switches.h"

ENGINE_TYPE(zubo::SwitchAntiAliasing, engine::Component) {}
ENGINE_TYPE(zubo::SwitchInitializer, engine::Component) {}
ENGINE_TYPE(zubo::SwitchMovieTexturePlayer, engine::Component) {}
ENGINE_TYPE(zubo::SwitchSplashScreen, engine::Component) {}
