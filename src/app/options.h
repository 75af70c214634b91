#pragma once
// Options shared by the game and the drive tool, and the setting up of a world's modules.

#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct DriveOptions {
    std::filesystem::path content;
    std::filesystem::path dataDir; ///< empty: a temporary folder
    std::string size = "1280x720";
    int width = 1280, height = 720;
    double fps = 60;
    unsigned seed = 1;
    std::string date = "2026-06-15";
    std::string platform = "LinuxPlayer";
};

/// The content folder next to the program, or the source tree's when run from the build folder.
std::filesystem::path defaultContentFolder();
void addDriveOptions(CLI::App& cli, DriveOptions& o);
/// Fills in defaults and parses the size; exits with a message on a bad value.
void prepareDriveOptions(DriveOptions& o);
std::shared_ptr<engine::FakeHost> makeTestHost(const DriveOptions& o);

/// Installs the engine's modules into a world, in frame order. Without graphics nothing is drawn.
void installModules(engine::World& world, const DriveOptions& o, bool graphics);

} // namespace app
