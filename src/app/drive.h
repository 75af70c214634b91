#pragma once
// zubotale-drive: the game under a test host, for CI and content editors.

namespace app {
int runDrive(int argc, char** argv);
}
