#include "app/game_app.h"

#include <cstdio>

namespace app {

int runGame(int, char**) {
    std::fprintf(stderr, "zubotale: the window is not built yet\n");
    return 1;
}

} // namespace app
