/*
 * Turns the command line into RuntimeSettings, starts a Runtime with them and stays in its
 * interactive loop until that returns; bad options or a failed start end with 1, a request for
 * help with 0.
 */
#include "app/game_app.h"

#include "app/runtime.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace app {

int runGame(int argc, char** argv) {
    CLI::App cli{"Zubotale"};
    RuntimeSettings settings;
    DriveOptions& o = settings.options;
    cli.add_option("--data-dir", o.dataDir, "where saves go (default: the user's data folder)");
    cli.add_option("--content", o.content, "the content folder");
    cli.add_option("--size", o.size, "window size, WxH");
    cli.add_flag("--fullscreen", settings.fullscreen, "start in full screen");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 1;
    }
    prepareDriveOptions(o);
    // No option reaches these two, so the game runs visibly and in real time.
    settings.realClock = true;
    settings.visible = true;
    Runtime runtime(settings);
    std::string error;
    if (!runtime.start(error)) {
        std::fprintf(stderr, "zubotale: %s\n", error.c_str());
        return 1;
    }
    runtime.runInteractive();
    return 0;
}

} // namespace app
