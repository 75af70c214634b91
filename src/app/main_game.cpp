/*
 * Hands the command line to app::runGame and exits with its result.
 */
#include "app/game_app.h"

int main(int argc, char** argv) {
    return app::runGame(argc, argv);
}
