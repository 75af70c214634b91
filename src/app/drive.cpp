#include "app/drive.h"

#include <cstdio>

namespace app {

int runDrive(int, char**) {
    std::fprintf(stderr, "zubotale-drive: no verbs yet\n");
    return 1;
}

} // namespace app
