/*
 * Reads a command line with one of five subcommands and turns its outcome into an exit code. The
 * subcommands share a single DriveOptions, which the parser fills and prepareDriveOptions then
 * completes before any work starts. Checking content loads it into test worlds and gathers errors,
 * and listing types compares the type registry with names found by walking the JSON. Taking a
 * picture plays a whole Runtime frame by frame, where each wait must succeed before the next step.
 * Playing a script and random input are handed on to runScript and runMonkey.
 */
#include "app/drive.h"

#include "app/monkey.h"
#include "app/options.h"
#include "app/runtime.h"
#include "app/script_run.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace app {
namespace {

namespace fs = std::filesystem;

/// Every file under a content folder, relative to it.
std::vector<std::string> filesUnder(const fs::path& root, const std::string& folder,
                                    const std::string& extension) {
    // The extension is compared with its dot, as in ".json". Paths come back with forward slashes
    // and keep the folder name in front, so callers cut off "scenes/" or "Resources/" themselves.
    std::vector<std::string> out;
    // With an error code the walk does not throw on opening or advancing: a folder that is absent
    // gives an empty list, and an error on the way ends the walk with the files found so far.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == extension)
            out.push_back(fs::relative(it->path(), root).generic_string());
    // Directory order is unspecified, so sorting keeps the order of loading and of the printed
    // errors the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::string withoutExtension(const std::string& path) {
    // Cuts at the last dot of the whole path, so "Level/Water.json" becomes "Level/Water". The
    // callers pass only paths that end in an extension; without one, a dot in a folder name would
    // be taken for it.
    auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

/// Loads every scene, template and record and prints what is wrong; 1 when anything is.
int checkContent(const DriveOptions& o) {
    // One Resources is shared by all the worlds below, so the errors of every scene, template and
    // record end up in the one list read at the end.
    auto resources = std::make_shared<engine::Resources>(o.content);
    // Each level scene in a world of its own, as the game loads them one at a time: two level roots, cameras
    // or heroes side by side would only report each other.
    for (const std::string& file : filesUnder(o.content, "scenes", ".json")) {
        // The scene is named by its path below the folder: "scenes/forest/cave.json" is loaded as
        // "forest/cave".
        std::string name = withoutExtension(file.substr(std::string("scenes/").size()));
        engine::World sceneWorld({resources, makeTestHost(o)});
        installModules(sceneWorld, o, false);
        sceneWorld.loadScene(name);
        sceneWorld.frame(1.0 / 60);
    }
    engine::World world({resources, makeTestHost(o)});
    installModules(world, o, false);
    // A file with a "type" at its top is treated as a record and loaded; one without is treated as
    // a template, instantiated and destroyed again.
    for (const std::string& file : filesUnder(o.content, "Resources", ".json")) {
        std::string path = withoutExtension(file.substr(std::string("Resources/").size()));
        auto value = resources->readValue(file);
        if (!value) continue;
        if (const engine::Value* type = value->find("type")) {
            // Loaded as the class it names: asked for as a plain asset, the sound and picture loaders would
            // claim it. A "type" that is a field (a checkpoint's kind) is checked through what refers to it.
            if (!type->isString()) continue;
            if (const engine::Type* named = engine::Type::find(type->asString()))
                resources->load(path, *named);
            else
                resources->report({file, "type", "unknown record type \"" + type->asString() + "\""});
        } else if (engine::Object* o2 = world.instantiate(path))
            engine::destroy(o2);
    }
    // This frame runs before the errors are read, so that what it reports still counts.
    world.frame(1.0 / 60);
    const auto& errors = resources->errors();
    for (auto& e : errors)
        fmt::print("{}\n", e.text());
    // There are two tallies, the content errors and the errors logged, and either alone is enough
    // to fail the check.
    int logged = engine::log::errorCount();
    if (errors.empty() && logged == 0) {
        fmt::print("content is clean\n");
        return 0;
    }
    fmt::print("{} content errors, {} errors logged\n", errors.size(), logged);
    return 1;
}

/// Type names that some content file mentions, as a component key or a record type.
std::set<std::string> typesUsed(const fs::path& content) {
    // Collects names from every level of nesting, since a template may hold children with
    // components of their own. The result may contain strings that are no type at all; listTypes
    // only looks up registered types in it, so those change nothing.
    std::set<std::string> used;
    engine::Resources resources(content);
    std::function<void(const engine::Value&)> walk = [&](const engine::Value& v) {
        if (v.isMembers()) {
            for (auto& [key, member] : v.asMembers()) {
                if ((key == "components" || key == "set") && member.isMembers())
                    for (auto& [typeKey, fields] : member.asMembers()) {
                        // The key may carry a prefix up to its last colon and a suffix from '#'.
                        // "Door:Lamp#2" is cut to "Lamp#2" and then to "Lamp"; a plain "Lamp"
                        // passes through whole, because substr accepts npos as a length.
                        std::string name = typeKey.substr(
                            typeKey.rfind(':') == std::string::npos ? 0 : typeKey.rfind(':') + 1);
                        used.insert(name.substr(0, name.find('#')));
                    }
                if ((key == "type") && member.isString()) used.insert(member.asString());
                // The part before the last dot is the type: "Door.open" counts as a use of "Door".
                // Without this, a type reached only through a call would be listed as unused.
                if (key == "call" && member.isString())
                    used.insert(member.asString().substr(0, member.asString().rfind('.')));
                walk(member);
            }
        } else if (v.isList()) {
            for (auto& e : v.asList())
                walk(e);
        }
    };
    for (const char* folder : {"scenes", "Resources"})
        for (const std::string& file : filesUnder(content, folder, ".json"))
            if (auto v = resources.readValue(file)) walk(*v);
    return used;
}

int listTypes(const DriveOptions& o, bool unusedOnly) {
    // The content is read only when the unused names are wanted; the full listing works from the
    // registry alone.
    std::set<std::string> used = unusedOnly ? typesUsed(o.content) : std::set<std::string>{};
    for (const engine::Type* t : engine::Type::all()) {
        if (!t->isComponent() && !t->isAsset()) continue;
        if (unusedOnly) {
            // Types that cannot be created are left out here, while the full listing shows them
            // marked as abstract.
            if (!used.count(t->name()) && t->creatable()) fmt::print("{}\n", t->name());
            continue;
        }
        fmt::print("{}{}{}\n", t->name(), t->base() ? " : " + t->base()->name() : "",
                   t->creatable() ? "" : " (abstract)");
        for (auto& f : t->fields())
            fmt::print("    {} {}\n", f.typeName, f.name);
        for (auto& op : t->operations())
            fmt::print("    {}{}{}\n", op.isStatic() ? "static " : "", op.name, op.signature);
    }
    return 0;
}

/// Frames until `done` holds, at most `seconds` of the fake clock; false when it never did.
bool playUntil(Runtime& runtime, double seconds, const std::function<bool()>& done) {
    // The condition is asked before each frame, so one that already holds costs no frame. At 60
    // frames a second, 60 seconds let i run from 3600 down to 0.
    for (long i = long(seconds * runtime.fps()); i >= 0; --i) {
        if (done()) return true;
        runtime.frame();
    }
    return false;
}

/// Starts the game, loads the level of that scene at that checkpoint and takes a picture once Zubo is in.
int levelShot(const DriveOptions& o, const std::string& scene, int checkpoint, const std::string& out) {
    RuntimeSettings settings;
    settings.options = o;
    settings.realClock = false;
    settings.visible = false;
    settings.draw = false;
    Runtime runtime(settings);
    std::string error;
    if (!runtime.start(error)) {
        fmt::print(stderr, "zubotale-drive: {}\n", error);
        return 1;
    }
    // Seconds of the fake clock, not real ones, and each of the two waits below gets the full
    // limit for itself.
    constexpr double limitSeconds = 60;
    const std::string main(zubo::CanvasSwitcher::MAIN);
    // The menu has to be up first, because startLevel refuses while no screen is shown.
    if (!playUntil(runtime, limitSeconds,
                   [&] { return zubo::CanvasSwitcher::currentScreen.get() == main; })) {
        fmt::print(stderr, "zubotale-drive: the main menu never came\n");
        return 1;
    }
    if (!startLevel(scene, checkpoint, error)) {
        fmt::print(stderr, "zubotale-drive: {}\n", error);
        return 1;
    }
    if (!playUntil(runtime, limitSeconds, heroSpawned)) {
        fmt::print(stderr, "zubotale-drive: Zubo never spawned in \"{}\"\n", scene);
        return 1;
    }
    if (!runtime.shot(out, error)) {
        fmt::print(stderr, "zubotale-drive: {}\n", error);
        return 1;
    }
    // The picture is already written at this point, so a run that logged errors leaves its file
    // and still returns 1.
    if (int errors = engine::log::errorCount()) {
        fmt::print(stderr, "zubotale-drive: {} errors logged\n", errors);
        return 1;
    }
    return 0;
}

} // namespace

int runDrive(int argc, char** argv) {
    CLI::App cli{"zubotale-drive: the game under a test host"};
    // Parsing fails unless exactly one subcommand is given, so one of the branches at the end
    // applies.
    cli.require_subcommand(1);
    DriveOptions o;
    // Every subcommand gets the same options bound to the same object. Like the other variables
    // bound here, it must stay alive until parsing is done.
    auto common = [&](CLI::App* sub) { addDriveOptions(*sub, o); };

    auto* check =
        cli.add_subcommand("check", "load every scene, template and record and report what is wrong");
    common(check);
    bool unused = false;
    auto* types = cli.add_subcommand("types", "list the component types with fields and operations");
    types->add_flag("--unused", unused, "only the names of those no content uses");
    common(types);
    std::string script;
    bool render = false, window = false;
    auto* run = cli.add_subcommand("run", "play a script of player input");
    run->add_option("script", script, "the script")->required();
    run->add_flag("--render", render, "draw every frame");
    run->add_flag("--window", window, "play in a real window in real time");
    common(run);
    std::string shotScene, shotFile;
    int shotCheckpoint = 0;
    auto* shot = cli.add_subcommand("shot", "start a level at a checkpoint and take a picture");
    shot->add_option("scene", shotScene, "the level's scene")->required();
    shot->add_option("checkpoint", shotCheckpoint, "the checkpoint, from 0")->required();
    shot->add_option("out", shotFile, "the picture, PNG")->required();
    common(shot);

    MonkeyOptions monkeyOptions;
    auto* monkey = cli.add_subcommand("monkey", "play seeded random input through menus and levels");
    monkey->add_option("--minutes", monkeyOptions.minutes, "game minutes to play")
        ->check(CLI::Range(0.0, 600.0));
    monkey->add_option("--level", monkeyOptions.levels,
                       "only start the levels of these scenes (all by default)");
    monkey->add_flag("--trace", monkeyOptions.trace, "print every act with its frame and screen");
    common(monkey);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports a request for help as a parse error too; its exit prints the text and
        // gives 0 for it. Its various failure codes are all folded into 1.
        return cli.exit(e) == 0 ? 0 : 1;
    }
    prepareDriveOptions(o);
    if (check->parsed()) return checkContent(o);
    if (types->parsed()) return listTypes(o, unused);
    if (run->parsed()) return runScript(o, script, render, window);
    if (shot->parsed()) return levelShot(o, shotScene, shotCheckpoint, shotFile);
    if (monkey->parsed()) return runMonkey(o, monkeyOptions);
    return 1;
}

} // namespace app
