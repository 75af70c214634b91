#pragma once
// Stands where a desktop store's manager would; this build talks to no store.

#include "engine/scene/component.h"

namespace zubo {

class SteamManager : public engine::Component {};

} // namespace zubo
