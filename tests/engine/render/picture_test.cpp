/*
 * Draws vector and pixel pictures through a real window and checks the pixels that come back, from
 * trimming, swatches and raster sizes to mirroring, failed loads and content lookup. Tests place
 * sprites in front of the fixture's camera, where one world unit is 100 pixels, so a sprite's
 * scale decides how large its picture is rasterised. Sprites hold raw pointers, so a picture has
 * to stay owned by the fixture's list, a local or the world's resources while it is drawn. The
 * content tests write a temporary folder first and then start the world on it.
 */
#include "engine/render/atlas_set.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/picture_impl.h"
#include "engine/render/render_fixture.h"

#include <fstream>

using namespace engine;
using namespace engine::testing;

namespace {

using Pictures = RenderTest;

/// Pixels along a row that are neither background nor the disc's red: the width of the edge.
int edgeWidth(const Texture& shot, int y, int from, int to) {
    // Counts pixels in [from, to) whose red lies strictly between 25 and 230. Only red is looked
    // at, so it suits a red shape on a background without red, and one scan should cross a single
    // edge, since the soft pixels of two would add up.
    int soft = 0;
    for (int x = from; x < to; ++x) {
        int r = RenderTest::at(shot, x, y).r;
        soft += r > 25 && r < 230;
    }
    return soft;
}

TEST_F(Pictures, SvgSizeComesFromTheViewBoxAndTheMarginsAreTrimmed) {
    auto disc = loadPicture("disc.svg");
    EXPECT_EQ(disc->size, glm::vec2(1, 1));
    // The disc spans 25..75 of 100: trimmed bounds hug it with a little to spare.
    EXPECT_NEAR(disc->opaqueBounds().x, 0.25f, 0.01f);
    // Bounds are a low corner followed by a high corner in fractions of the picture, so x is the
    // left edge and w the top edge.
    EXPECT_NEAR(disc->opaqueBounds().w, 0.75f, 0.01f);
    makeCamera();
    // At scale 1 the picture covers 100 x 100 of the 320 x 180 pixels. Trimmed to a quarter it
    // adds 2500 / 57600 = 0.043 to overdraw; untrimmed it would add 0.174, well outside the
    // tolerance.
    makeSprite(disc, {0, 0, 0});
    drawFrame();
    // A trimmed quad fills about a quarter of the picture's square.
    EXPECT_NEAR(graphics->lastFrame().overdraw, 0.25 * 100 * 100 / (320.0 * 180), 0.01);
}

TEST_F(Pictures, AFlatFillIsDrawnFromASwatchAtAnySize) {
    auto flat = std::make_shared<Picture>();
    flat->load(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
                  <rect width="100" height="100" fill="#0b3b3a"/></svg>)",
               "flat.svg");
    // Shown larger than a shared atlas page takes: it would get a texture of its own if rasterised.
    makeCamera();
    drawFrame();
    // A width equal to the page size shows that the region came from a shared page even though
    // 1500 pixels were asked for. Its bounds are the full square because the fill leaves no margin
    // to trim.
    Picture::Region region = flat->region({1500, 1500});
    ASSERT_TRUE(region.texture);
    EXPECT_EQ(region.texture->width(), AtlasSet::pageSize);
    EXPECT_EQ(region.bounds, glm::vec4(0, 0, 1, 1));
    // Scale 4 makes the sprite 400 pixels square, more than the whole frame, so the probes near
    // the left and right borders must show the fill too.
    makeSprite(flat, {0, 0, 0}, 4);
    auto shot = drawFrame();
    for (int x : {2, width / 2, width - 3})
        EXPECT_TRUE(near(at(*shot, x, height / 2), {0x0b, 0x3b, 0x3a, 255})) << x;
}

// The bucket is a plain function of the shown size, so this needs no fixture or window.
TEST(PictureBuckets, RasterisedNoSmallerThanShownAndCloserAsTheyGrow) {
    struct Case {
        float shown;
        float mostPerShown;
    };
    // Steps of 1.5 while small, 1.125 once a raster costs megabytes; never past 2048.
    for (Case c : {Case{40, 1.5f}, {700, 1.5f}, {1100, 1.27f}, {1493, 1.125f}, {1900, 1.125f}}) {
        // For 40 shown pixels the bucket must lie in 40..60, for 1100 in 1100..1397: never
        // blurrier than shown, and never wasteful beyond the step allowed at that size.
        int bucket = pictureBucket(c.shown);
        EXPECT_GE(float(bucket), c.shown) << c.shown;
        EXPECT_LE(float(bucket), c.shown * c.mostPerShown) << c.shown;
    }
    EXPECT_EQ(pictureBucket(2000), 2048);
    // Past the cap the raster is smaller than what is shown, so the lower bound checked above
    // holds only up to 2048.
    EXPECT_EQ(pictureBucket(5000), 2048);
}

TEST_F(Pictures, ZoomingInRasterisesAnewAndStaysSharp) {
    makeCamera();
    auto disc = loadPicture("disc.svg");
    // Scale 0.4 shows the picture at 40 pixels and 1.6 at 160, the same sizes the region calls ask
    // for.
    auto& sprite = makeSprite(disc, {0, 0, 0}, 0.4f);
    Picture::Region small = disc->region({40, 40});
    auto shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2, height / 2), {255, 0, 0, 255}));
    sprite.transform().setLocalScale(glm::vec3(1.6f));
    Picture::Region large = disc->region({160, 160});
    EXPECT_NE(small.uv, large.uv);
    // The disc's radius is now 40 pixels, so its left edge falls near x = 120. The scan from 100
    // up to 160 crosses that edge once and ends at the centre.
    shot = drawFrame();
    // The disc is 80 pixels across now; a stretched 40-pixel raster would blur its edge over several.
    EXPECT_LE(edgeWidth(*shot, height / 2, width / 2 - 60, width / 2), 2);
    EXPECT_TRUE(near(at(*shot, width / 2 - 30, height / 2), {255, 0, 0, 255}));
    // The same size again takes the cached raster.
    EXPECT_EQ(disc->region({160, 160}).uv, large.uv);
}

TEST_F(Pictures, ALargePictureLongHiddenIsRasterisedAgainWhenShown) {
    makeCamera();
    // 1200 pixels across: a page of its own, which goes while the picture is hidden.
    auto& sprite = makeSprite(loadPicture("disc.svg"), {0, 0, 0}, 12);
    EXPECT_TRUE(near(at(*drawFrame(), width / 2, height / 2), {255, 0, 0, 255}));
    sprite.setEnabled(false);
    // The sprite has to stay hidden for more frames than the idle limit; with fewer, the page
    // could still be there and the last check would pass without a new raster.
    world->runFrames(int(AtlasSet::idleFrames) + 2);
    EXPECT_TRUE(near(at(*drawFrame(), width / 2, height / 2), {0, 0, 0, 255}));
    sprite.setEnabled(true);
    EXPECT_TRUE(near(at(*drawFrame(), width / 2, height / 2), {255, 0, 0, 255}));
}

TEST_F(Pictures, FlipMirrorsAboutThePivot) {
    makeCamera();
    auto p = std::make_shared<Picture>();
    // Left half red, right half blue, 20 x 10 pixels.
    std::vector<uint32_t> pixels(200);
    // Pixels hold red in the lowest byte and alpha in the highest, so 0xff0000ff is opaque red and
    // 0xffff0000 opaque blue.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            pixels[size_t(y * 20 + x)] = x < 10 ? 0xff0000ffu : 0xffff0000u;
    p = Picture::fromPixels(20, 10, pixels, 10);
    pictures.push_back(p);
    auto& s = makeSprite(p, {0, 0, 0});
    auto shot = drawFrame();
    // The probes 50 pixels either side of the centre fall in opposite halves. After the flip they
    // swap colours while the sprite stays in place, which a mirror about one of its edges would
    // not give.
    EXPECT_TRUE(near(at(*shot, width / 2 - 50, height / 2), {255, 0, 0, 255}));
    s.flipX = true;
    shot = drawFrame();
    EXPECT_TRUE(near(at(*shot, width / 2 - 50, height / 2), {0, 0, 255, 255}));
    EXPECT_TRUE(near(at(*shot, width / 2 + 50, height / 2), {255, 0, 0, 255}));
}

TEST_F(Pictures, BrokenFilesAreLoggedByNameAndShowNothing) {
    struct Case {
        const char* file;
        std::string bytes;
    };
    // An element cut off in the middle, a file with no bytes and an extension that is no picture
    // format: each must fail in load rather than later, while drawing.
    const Case cases[] = {
        {"torn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect"},
        {"empty.png", ""},
        {"notes.txt", "hello"},
    };
    makeCamera();
    for (const Case& c : cases) {
        auto p = std::make_shared<Picture>();
        EXPECT_FALSE(p->load(c.bytes, c.file));
        // Taking the errors for each case keeps the count at one per file and leaves none behind
        // to fail the test in TearDown.
        auto logged = takeErrors();
        ASSERT_EQ(logged.size(), 1u) << c.file;
        EXPECT_NE(logged[0].find(c.file), std::string::npos) << logged[0];
        pictures.push_back(p);
        makeSprite(p, {0, 0, 0});
    }
    drawFrame();
    // The frame holds one sprite per failed picture, and none of them may cost a draw call.
    EXPECT_EQ(graphics->lastFrame().drawCalls, 0);
}

class ContentPictures : public RenderTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("zubotale-art-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "art");
        std::filesystem::copy_file(renderData("disc.svg"), folder / "art" / "dot.svg");
        // Must be set before the base SetUp, which builds the resources from this path.
        contentFolder = folder;
        RenderTest::SetUp();
    }
    void TearDown() override {
        // The world goes first, so nothing is using the folder when it is deleted.
        RenderTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(ContentPictures, LoadByFileOrByName) {
    auto* byFile = world->resources().load<Picture>("art/dot.svg");
    // The bare name carries neither folder nor extension, yet has to lead to art/dot.svg.
    auto* byName = world->resources().load<Picture>("dot");
    ASSERT_TRUE(byFile);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byFile->size, glm::vec2(1, 1));
    EXPECT_EQ(byName->opaqueBounds(), byFile->opaqueBounds());
    // Loading the same path again returns the same object, not a second copy.
    EXPECT_EQ(world->resources().load<Picture>("art/dot.svg"), byFile);
    EXPECT_EQ(byFile->type().name(), "Picture");
    EXPECT_TRUE(takeErrors().empty());
    // An unknown name gives null and exactly one error, which the next line takes.
    EXPECT_EQ(world->resources().load<Picture>("missing"), nullptr);
    EXPECT_EQ(takeErrors().size(), 1u);
}

} // namespace

/// A two-pixel stripe (red, then blue) behind a texture record that repeats it, and a material that shows it.
class ContentTextures : public RenderTest {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("zubotale-textures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "art");
        std::filesystem::create_directories(folder / "Resources");
        Texture stripe(2, 1, {0xFF0000FFu, 0xFFFF0000u});
        // A failed assertion here leaves this SetUp at once, before the world is created.
        ASSERT_TRUE(stripe.savePng((folder / "art" / "stripe.png").string()));
        write("Resources/Stripe.json",
              R"({"type": "Texture", "source": "art/stripe.png", "wrap": "Repeat"})");
        write("Resources/Striped.json", R"({"type": "Material", "mainTexture": "Stripe"})");
        contentFolder = folder;
        RenderTest::SetUp();
    }
    void TearDown() override {
        RenderTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    void write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
    std::filesystem::path folder;
};

TEST_F(ContentTextures, ARecordGivesItsImageAWrapAndAMaterialShowsIt) {
    auto* material = world->resources().load<Material>("Striped");
    ASSERT_TRUE(material);
    Texture* texture = material->getTexture("_MainTex");
    ASSERT_TRUE(texture);
    // The material reaches its image through the record named Stripe, and must share the object
    // that a direct load of that record returns.
    EXPECT_EQ(texture, world->resources().load<Texture>("Stripe"));
    EXPECT_EQ(texture->wrap, TextureWrap::Repeat);
    ASSERT_EQ(texture->width(), 2);
    // Repeating: a coordinate past the right edge reads the left pixel again, and offsets wrap into 0..1.
    glm::vec4 inside, beyond;
    // With two pixels across, 0.25 is the centre of the left, red one; 1.25 wraps to the same
    // spot. Clamping would have read the blue pixel instead.
    ASSERT_TRUE(texture->sample({0.25f, 0.5f}, inside));
    ASSERT_TRUE(texture->sample({1.25f, 0.5f}, beyond));
    EXPECT_GT(inside.r, 0.9f);
    EXPECT_NEAR(beyond.r, inside.r, 0.01f);
    material->setTextureOffset("_MainTex", {1.75f, 0});
    EXPECT_FLOAT_EQ(material->textureOffset().x, 0.75f);
    // Reports every logged error with its own text, where TearDown would show only the first.
    for (auto& e : takeErrors())
        ADD_FAILURE() << e;
}

TEST_F(ContentTextures, ARecordWithoutItsImageIsLoggedByName) {
    write("Resources/Lost.json", R"({"type": "Texture", "source": "art/lost.png"})");
    auto* texture = world->resources().load<Texture>("Lost");
    // A record whose image cannot be read still yields a texture, only one without pixels, so
    // callers have to check for pixels and not just for null. The error names the image's path,
    // not the record.
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->pixels().empty());
    auto logged = takeErrors();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("art/lost.png"), std::string::npos) << logged[0];
}
