/*
 * Turns command line values into checked settings, and the settings into a test host and the
 * engine modules of a world. addDriveOptions() binds the options, and prepareDriveOptions() must
 * run after parsing, because makeTestHost() reads the date again without checking it. Bad values
 * end the process with a message instead of returning an error.
 */
#include "app/options.h"

#include "app/runtime.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/content/localisation.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/movie/movies.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace app {
namespace {

// Asks Linux for the path of the running program, so the result does not depend on how it was
// started. If the link cannot be read, the current folder stands in.
std::filesystem::path executableFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

// Names must match exactly, capitals included. An unknown one ends the process, so callers never
// see an invalid platform.
engine::Platform platformByName(const std::string& name) {
    using engine::Platform;
    static const std::pair<const char*, Platform> names[] = {{"WindowsPlayer", Platform::WindowsPlayer},
                                                             {"OSXPlayer", Platform::OSXPlayer},
                                                             {"IPhonePlayer", Platform::IPhonePlayer},
                                                             {"Android", Platform::Android},
                                                             {"AppleTV", Platform::AppleTV},
                                                             {"LinuxPlayer", Platform::LinuxPlayer},
                                                             {"Console", Platform::Console}};
    for (auto& [n, p] : names)
        if (name == n) return p;
    fail("unknown platform \"" + name + "\"");
}

} // namespace

std::filesystem::path defaultContentFolder() {
    auto here = executableFolder();
    for (auto candidate : {here / "content", here.parent_path() / "content"})
        if (std::filesystem::exists(candidate / "project.json")) return candidate;
    return here.parent_path() / "content";
}

// The parser keeps references to the fields, so o must outlive the parsing. An option that is not
// given leaves its field at the default from DriveOptions.
void addDriveOptions(CLI::App& cli, DriveOptions& o) {
    cli.add_option("--content", o.content, "the content folder");
    cli.add_option("--data-dir", o.dataDir, "where saves go (default: a temporary folder)");
    cli.add_option("--size", o.size, "window or picture size, WxH");
    cli.add_option("--fps", o.fps, "frames a second of the fake clock");
    cli.add_option("--seed", o.seed, "seed of the random numbers");
    cli.add_option("--date", o.date, "the local date, YYYY-MM-DD");
    cli.add_option("--platform", o.platform, "the device platform");
}

void prepareDriveOptions(DriveOptions& o) {
    if (o.content.empty()) o.content = defaultContentFolder();
    // Width and height are overwritten from the text: "1280x720" gives 1280 and 720. Each side
    // must lie between 16 and 8192.
    if (std::sscanf(o.size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16 ||
        o.width > 8192 || o.height > 8192)
        fail("--size takes WxH, for instance 1280x720");
    if (o.fps < 1 || o.fps > 1000) fail("--fps takes 1 to 1000");
    int y, m, d;
    if (std::sscanf(o.date.c_str(), "%d-%d-%d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 || d > 31)
        fail("--date takes YYYY-MM-DD");
    // Called only for its check, so that a wrong name stops the program here and not when the host
    // is made.
    platformByName(o.platform);
}

// Date, platform and seed are all fixed from the options, so the host takes none of them from the
// machine it runs on.
std::shared_ptr<engine::FakeHost> makeTestHost(const DriveOptions& o) {
    auto host = std::make_shared<engine::FakeHost>(o.dataDir);
    engine::LocalDate date;
    std::sscanf(o.date.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day);
    host->setDate(date);
    host->setPlatform(platformByName(o.platform));
    host->seed(o.seed);
    return host;
}

void installModules(engine::World& world, const DriveOptions&, bool) {
    // A world may come without resources. Localisation is then given a null pointer, and no render
    // assets are registered.
    engine::Resources* resources = world.hasResources() ? &world.resources() : nullptr;
    // Pictures are read and measured without a GL context, so a world that never draws still checks them.
    if (resources) engine::registerRenderAssets(*resources);
    world.addModule(typeid(engine::Localisation), std::make_unique<engine::Localisation>(resources));
    engine::installPhysics(world);
    engine::installInput(world);
    engine::installUi(world);
    engine::installAnimation(world);
    engine::installAudio(world);
    engine::installMovies(world);
}

} // namespace app
