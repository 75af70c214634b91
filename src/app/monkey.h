#pragma once
// The drive tool's monkey: minutes of seeded random player input through the menus and the levels. It fails
// on a logged error, on a position that is not a finite number, and on a game that cannot be brought back
// under control afterwards: once the monkey lets go, Back must lead to the main menu or the game within a
// few presses, and the first level must then start and let Zubo walk right.

#include "app/options.h"

#include <string>
#include <vector>

namespace app {

/// Plays `minutes` of game time, starting only the levels of those scenes when some are given; returns the
/// exit code. The last line printed is the run's figures.
int runMonkey(const DriveOptions& o, double minutes, const std::vector<std::string>& levels);

} // namespace app
