#pragma once
// Components of the console edition. Scenes may carry them; in this build they do nothing.

#include "engine/scene/component.h"

namespace zubo {

class SwitchAntiAliasing : public engine::Component {};
class SwitchInitializer : public engine::Component {};
class SwitchMovieTexturePlayer : public engine::Component {};
class SwitchSplashScreen : public engine::Component {};

} // namespace zubo
