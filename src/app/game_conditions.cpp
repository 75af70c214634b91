// Conditions of the game that scripts wait on.

#include "app/script.h"

namespace app {

void addGameConditions(ScriptConditions&) {}

} // namespace app
