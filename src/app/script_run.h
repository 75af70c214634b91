#pragma once
// `zubotale-drive run`: a script of player input played against the game, which the script may close and
// start again on the same saves.

#include "app/options.h"

#include <string>

namespace app {

/// Plays a script of player input; returns the exit code.
int runScript(const DriveOptions& o, const std::string& script, bool render, bool window);

} // namespace app
