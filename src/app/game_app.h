#pragma once
// The game program: options, the window, the world and the loop.

namespace app {
int runGame(int argc, char** argv);
}
