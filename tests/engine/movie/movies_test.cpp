// The full-screen movie over the real decoder module and the game's own intro movie.

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/movie/movie_decoder.h"
#include "engine/movie/movies.h"
#include "engine/render/render_fixture.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine::testing {
namespace {

constexpr const char* intro = "intro.m4v";
/// The intro lasts 8.4 s; frames of 1/60 s past that.
constexpr int framesPastTheEnd = 9 * 60;

#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

/// Whether the movie module library is in the process now (asking does not load it).
bool loaded() {
    auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / movieModuleFile;
    void* library = dlopen(beside.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
}

class MovieTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        installInput(*world);
        installMovies(*world);
        makeCamera();
    }

    void press() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = SDL_SCANCODE_SPACE;
        input().queueEvent(&e);
    }
};

TEST_F(MovieTest, ShowsTheMovieOverTheScreenUntilItEnds) {
    auto playback = movies().playFullScreen(intro);
    world->runFrames(90); // past the fade from black
    auto shot = drawFrame();
    glm::ivec4 middle = at(*shot, width / 2, height / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 200) << "the forest, not the black behind it";
    EXPECT_FALSE(playback->done());
    EXPECT_TRUE(movies().playing());
    world->runFrames(framesPastTheEnd);
    EXPECT_TRUE(playback->done());
    EXPECT_FALSE(playback->cancelled());
    EXPECT_FALSE(movies().playing());
    // The camera's black background again, nothing of the movie.
    EXPECT_TRUE(near(at(*drawFrame(), width / 2, height / 2), {0, 0, 0, 255}));
}

TEST_F(MovieTest, AnyPressEndsItButNotTheOneThatStartedIt) {
    press();
    world->runFrames(1);
    auto playback = movies().playFullScreen(intro);
    world->runFrames(2);
    EXPECT_FALSE(playback->done());
    press();
    world->runFrames(1);
    EXPECT_TRUE(playback->done());
    EXPECT_TRUE(playback->cancelled());
}

TEST_F(MovieTest, TheGameUnderAMovieHearsNoPressNotEvenTheOneThatEndsIt) {
    auto holdSpace = [&] {
        press();
        world->runFrames(1);
    };
    holdSpace();
    ASSERT_TRUE(input().keyHeld("Space"));
    auto playback = movies().playFullScreen(intro);
    world->runFrames(1);
    EXPECT_FALSE(input().keyHeld("Space")) << "what was held when the movie began is let go";
    holdSpace();
    EXPECT_TRUE(playback->done());
    EXPECT_FALSE(input().keyDown("Space"));
    EXPECT_FALSE(input().keyHeld("Space"));
    EXPECT_TRUE(input().anyPressed());
    world->runFrames(1);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.scancode = SDL_SCANCODE_SPACE;
    input().queueEvent(&up);
    holdSpace();
    EXPECT_TRUE(input().keyDown("Space")) << "after the movie the game hears again";
}

TEST_F(MovieTest, TheVideoLibrariesGoOnceNoMovieIsLeftAndComeBackForTheNext) {
    auto first = movies().playFullScreen(intro);
    EXPECT_TRUE(loaded());
    press();
    world->runFrames(2);
    ASSERT_TRUE(first->cancelled());
    // Under AddressSanitizer the module stays mapped after its last close, so the unload shows only in the
    // plain build; the second showing is checked in both.
    if (!sanitized) {
        EXPECT_FALSE(loaded());
    }
    auto second = movies().playFullScreen(intro);
    EXPECT_TRUE(loaded());
    world->runFrames(90);
    EXPECT_GT(at(*drawFrame(), width / 2, height / 2).r, 60) << "the second showing has pictures too";
}

TEST(MovieSound, TheMoviesSoundTrackIsHeard) {
    World world{
        {std::make_shared<Resources>(std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "content"), nullptr}};
    Audio& audio = installAudio(world, AudioOutput::Loopback);
    installInput(world);
    installMovies(world);
    movies().playFullScreen(intro);
    world.runFrames(60); // past the sound's fade-in
    float loudest = 0;
    for (float sample : audio.listen(0.5f))
        loudest = std::max(loudest, std::abs(sample));
    EXPECT_GT(loudest, 0.05f);
}

/// A content folder whose only movie is not one.
class BrokenMovieTest : public MovieTest {
protected:
    void SetUp() override {
        contentFolder = std::filesystem::path(ZUBOTALE_SOURCE_DIR) / "tests/data/movie";
        MovieTest::SetUp();
    }
};

TEST_F(BrokenMovieTest, AMissingOrBrokenMovieIsAnErrorAndDoneAtOnce) {
    for (const char* file : {"nowhere.m4v", "../movies/broken.m4v", "broken.m4v"}) {
        auto playback = movies().playFullScreen(file);
        EXPECT_TRUE(playback->done()) << file;
        EXPECT_FALSE(movies().playing()) << file;
        EXPECT_EQ(takeErrors().size(), 1u) << file;
    }
}

} // namespace
} // namespace engine::testing
