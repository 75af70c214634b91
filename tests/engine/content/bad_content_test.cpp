// Mistakes in content files are reported with the file and the place, and the rest of the content loads.

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Builds a small content folder on disk with a few faulty templates, and a world that loads from
// it. Tests add their own scene files and read the mistakes from resources->errors().
class BadContentTest : public ::testing::Test {
protected:
    BadContentTest() {
        fs::create_directories(folder / "scenes");
        // The template names itself with its extension, while the scene below asks for it without,
        // so a cycle must be found by file and not by spelling.
        write("Resources/Loop.json", R"({"name": "Loop", "children": [{"template": "Loop.json"}]})");
        write("Resources/Ring/A.json", R"({"name": "A", "children": [{"template": "Ring/B"}]})");
        // Closes the ring back to A, again under another spelling of the path.
        write("Resources/Ring/B.json", R"({"name": "B", "children": [{"template": "Resources/Ring/A"}]})");
        write("Resources/Broken.json", R"({"name": "Broken", "components": {"Nonsense": {}}})");
        resources = std::make_shared<Resources>(folder);
        world = std::make_unique<World>(WorldOptions{resources, nullptr});
        installPhysics(*world);
        // The errors are expected here, so they are kept out of the test's output.
        previousSink_ = log::setSink([](LogLevel, std::string_view) {});
    }
    ~BadContentTest() override {
        log::setSink(previousSink_);
        // The world goes before the resources it loads from, and both go before the folder is
        // deleted.
        world.reset();
        resources.reset();
        fs::remove_all(folder);
    }
    // Makes the parent folders as needed. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before anything loads it.
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }

    fs::path folder = fs::temp_directory_path() / ("zubotale-bad-" + std::to_string(::getpid()));
    std::shared_ptr<Resources> resources;
    std::unique_ptr<World> world;

private:
    log::Sink previousSink_;
};

TEST_F(BadContentTest, EachMistakeNamesItsFileAndPlaceAndTheRestOfTheSceneLoads) {
    // An empty where or message matches anything, since both are looked for as parts of the
    // reported text.
    struct Case {
        const char* what;
        // Each entry ends in a comma, because the good object follows it in the same list.
        std::string objects; ///< entries before the good object "Fine"
        // The file that holds the mistake, which for a faulty template is the template's and not
        // the scene's. In the ring it is B.json, at A/B, where the cycle closes.
        std::string file, where, message;
    };
    const std::string scene = "scenes/bad.json";
    const Case cases[] = {
        {"a wrong type", R"({"name": "A", "components": {"Body": {"gravityScale": "heavy"}}},)", scene,
         "A: Body.gravityScale", ""},
        {"a wrong placement", R"({"name": "A", "position": "here"},)", scene, "A: position", ""},
        {"an unknown component", R"({"name": "A", "components": {"Nonsense": {}}},)", scene, "A: Nonsense",
         "Nonsense"},
        {"an unknown member", R"({"name": "A", "colour": 3},)", scene, "A: colour", "colour"},
        {"an entry that is no object", R"(7,)", scene, "", "set of members"},
        {"a template that includes itself under another spelling", R"({"template": "Loop"},)",
         "Resources/Loop.json", "Loop: template", "includes itself"},
        {"templates that include each other", R"({"template": "Ring/A"},)", "Resources/Ring/B.json",
         "A/B: template", "includes itself"},
        {"a mistake in a template named by its file", R"({"template": "Resources/Broken.json"},)",
         "Resources/Broken.json", "Broken: Nonsense", "Nonsense"},
        {"a template outside the content folder", R"({"template": "../../../etc/passwd"},)", scene,
         "template", "no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same scene file, with one bad entry ahead of the good one.
        write(scene, R"({"objects": [)" + c.objects + R"({"name": "Fine"}]})");
        // Errors pile up over the cases, so each is judged by what it adds.
        size_t before = resources->errors().size();
        Scene* loaded = world->loadScene("bad");
        ASSERT_NE(loaded, nullptr);
        world->frame(Time::fixedStep);
        // Exactly one more: the mistake is neither missed nor reported twice, and running a frame
        // on what did load adds none.
        ASSERT_EQ(resources->errors().size(), before + 1);
        const ContentError& e = resources->errors().back();
        EXPECT_EQ(e.file, c.file);
        EXPECT_NE(e.where.find(c.where), std::string::npos) << e.text();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.text();
        // The good object comes after the mistake, so finding it last shows that loading went on.
        EXPECT_EQ(loaded->roots().back()->name(), "Fine");
        // The scene is unloaded and a frame run before the next case loads the same name with
        // other contents.
        world->unloadSceneAsync(*loaded);
        world->frame(Time::fixedStep);
    }
}

TEST_F(BadContentTest, ATornFileIsReportedWithLineAndColumnAndLoadsNothing) {
    // The text breaks off inside the object on the second line, which is the line the message has
    // to name.
    write("scenes/torn.json", "{\"objects\": [\n  {\"name\": \"A\", ");
    EXPECT_EQ(world->loadScene("torn"), nullptr);
    ASSERT_EQ(resources->errors().size(), 1u);
    EXPECT_EQ(resources->errors().front().file, "scenes/torn.json");
    EXPECT_NE(resources->errors().front().message.find("line 2"), std::string::npos)
        << resources->errors().front().text();
}

TEST_F(BadContentTest, ASceneFileThatIsNoObjectIsReportedAndLoadsEmpty) {
    write("scenes/list.json", R"([{"name": "A"}])");
    Scene* scene = world->loadScene("list");
    // Unlike a torn file, this one is valid JSON of the wrong kind, so there is a scene, but it is
    // empty.
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->roots().empty());
    ASSERT_EQ(resources->errors().size(), 1u);
    EXPECT_EQ(resources->errors().front().file, "scenes/list.json");
}

TEST_F(BadContentTest, PathsLeavingTheContentFolderAreRefused) {
    // The file really exists beside the content folder, so a refusal can't be put down to a
    // missing file.
    write("../zubotale-outside.json", "{}");
    // Climbing out directly, climbing out after entering a folder, an absolute path, and the same
    // climb with backslashes.
    for (const char* path : {"../zubotale-outside.json", "scenes/../../zubotale-outside.json", "/etc/passwd",
                             "scenes\\..\\..\\zubotale-outside.json"}) {
        EXPECT_FALSE(resources->readFile(path).has_value()) << path;
        EXPECT_FALSE(resources->exists(path)) << path;
    }
    // Scene names are looked up under scenes, so it takes two steps up to reach the file outside.
    EXPECT_EQ(world->loadScene("../../zubotale-outside"), nullptr);
    // It lies outside the folder that the destructor deletes, so it has to be removed here.
    fs::remove(folder.parent_path() / "zubotale-outside.json");
}

} // namespace
