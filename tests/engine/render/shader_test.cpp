/*
 * Looks up shaders by name, draws a quad with them and checks the middle pixel, both for shaders
 * from the regular content and for files written to a temporary folder with deliberate faults. A
 * shader that fails to load is null and the quad falls back to the default look, so the colour
 * drawn tells which shader was used.
 */
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

#include <fstream>

using namespace engine;
using namespace engine::testing;

namespace {

using Shaders = RenderTest;

TEST_F(Shaders, NamedShadersComeFromContentAndDraw) {
    Shader* colour = Shader::find("Zubo/Color");
    Shader* unlit = Shader::find("Unlit/Texture");
    ASSERT_TRUE(colour);
    ASSERT_TRUE(unlit);
    EXPECT_EQ(Shader::find("Zubo/Color"), colour);
    EXPECT_EQ(colour->passes, 1);

    // Which properties a material has depends on its shader: this one takes a colour but no
    // texture, and the unlit one takes a texture.
    auto material = std::make_shared<Material>(colour);
    EXPECT_TRUE(material->hasProperty("_Color"));
    EXPECT_FALSE(material->hasProperty("_MainTex"));
    EXPECT_TRUE(Material(unlit).hasProperty("_MainTex"));
    material->setColour({0, 1, 0, 1});
    makeCamera();
    // The quad itself is white, so the green pixel can only come from the material's colour.
    auto& quad = makeQuad({1, 1, 1, 1}, {0, 0, 0});
    quad.sharedMaterial = material;
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), {0, 255, 0, 255}));
}

class BrokenShaders : public RenderTest {
protected:
    void SetUp() override {
        // A slash in a shader's name becomes an underscore in its file name, so Test/Broken is
        // read from Test_Broken.glsl. The process id keeps parallel test processes apart.
        folder = std::filesystem::temp_directory_path() / ("zubotale-shaders-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "shaders");
        std::ofstream(folder / "shaders" / "Test_Broken.glsl")
            << "#vertex\nvoid main() { gl_Position = vec4(0.0); }\n#fragment\nout vec4 c;\nvoid main() { c = "
               "nope; }\n";
        std::ofstream(folder / "shaders" / "Test_Half.glsl") << "#vertex\nvoid main() {}\n";
        std::ofstream(folder / "shaders" / "Test_Blue.glsl")
            << "#fragment\nin vec2 v_uv;\nout vec4 c;\nvoid main() { c = vec4(0.0, 0.0, v_uv.x + 0.5, 1.0); "
               "}\n";
        // The base SetUp builds the resources from this path, so the files and the path have to be
        // in place first.
        contentFolder = folder;
        RenderTest::SetUp();
    }
    void TearDown() override {
        RenderTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(BrokenShaders, AreLoggedWithTheFileAndDrawWithTheDefault) {
    struct Case {
        const char* name;
        const char* mention;
    };
    // One fault for each stage of loading: a fragment stage using an undeclared name, a file
    // without a fragment stage, and no file at all.
    const Case cases[] = {
        {"Test/Broken", "nope"}, // the driver's message
        {"Test/Half", "#fragment"},
        {"Test/Absent", "Test_Absent.glsl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shader::find(c.name), nullptr) << c.name;
        auto logged = takeErrors();
        ASSERT_EQ(logged.size(), 1u) << c.name;
        EXPECT_NE(logged[0].find(c.mention), std::string::npos) << logged[0];
        // Reported once.
        EXPECT_EQ(Shader::find(c.name), nullptr);
        EXPECT_TRUE(takeErrors().empty());
    }
    makeCamera();
    auto& quad = makeQuad({1, 0, 0, 1}, {0, 0, 0});
    // This name has already failed above, so it must leave the shader null without another error;
    // one logged here would fail the test in TearDown.
    quad.material().setShaderName("Test/Broken");
    EXPECT_EQ(quad.material().shader, nullptr);
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), {255, 0, 0, 255}));
}

TEST_F(BrokenShaders, APassWithoutAVertexStageGetsThePlainOne) {
    makeCamera();
    // The quad is red, so a fall back to the default shader would show red instead of the blue
    // this shader writes.
    auto& quad = makeQuad({1, 0, 0, 1}, {0, 0, 0});
    quad.material().setShaderName("Test/Blue");
    ASSERT_NE(quad.material().shader, nullptr);
    EXPECT_TRUE(takeErrors().empty());
    auto shot = drawFrame();
    // The centre of the quad: v_uv.x is 0.5 there, so the plain stage placed it and passed its coordinates.
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), {0, 0, 255, 255}));
}

} // namespace
