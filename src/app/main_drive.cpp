/*
 * Hands the command line to app::runDrive and exits with its result.
 */
#include "app/drive.h"

int main(int argc, char** argv) {
    return app::runDrive(argc, argv);
}
