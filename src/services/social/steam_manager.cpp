/*
 * Registers a component type with no fields or operations.
 */
#include "services/social/steam_manager.h"

ENGINE_TYPE(zubo::SteamManager, engine::Component) {}
