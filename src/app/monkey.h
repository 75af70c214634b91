#pragma once
// The drive tool's monkey: minutes of seeded random player input through the menus and the levels. It fails
// on a logged error, on a position that is not a finite number, and on a game that cannot be brought back
// under control afterwards: once the monkey lets go, Back must lead to the main menu or the game within a
// few presses, and the first level must then start and let Zubo walk right.

#include "app/options.h"

#include <string>
#include <vector>

namespace app {

struct MonkeyOptions {
    double minutes = 1; ///< of game time
    /// Scenes of the levels it may start; all the catalogue's playable ones when empty.
    std::vector<std::string> levels;
    bool trace = false; ///< prints every act with its frame and screen, to follow a failure
};

/// Plays the monkey; returns the exit code. The last line printed is the run's figures.
int runMonkey(const DriveOptions& o, const MonkeyOptions& monkey);

} // namespace app
