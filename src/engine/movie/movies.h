#pragma once
// Full-screen movies from content/movies: the picture scaled to fit with its aspect kept over a black
// screen, its sound through the "Music" group, and any press of a key, mouse button, finger or gamepad
// button ends it. Until then the game hears no input, that press included. A movie runs on real time
// beside the frame, so the frames after it are ordinary ones; a routine waits for it with
// `until(playback->done())`. The decoder is a module library loaded at the first movie (see
// movie_decoder.h).

#include "engine/scene/world.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class MovieDecoder;
class Object;
class Texture;

/// One movie that was asked for.
class MoviePlayback {
public:
    bool done() const { return done_; }
    /// Ended by a press before its last picture.
    bool cancelled() const { return cancelled_; }

private:
    friend class Movies;
    bool done_ = false;
    bool cancelled_ = false;
};

class Movies : public Module {
public:
    explicit Movies(World& world);
    ~Movies() override;

    /// Starts the movie `file` of content/movies ("intro.m4v"), ending any movie that plays. A movie that
    /// cannot play is a logged error and is done at once.
    std::shared_ptr<const MoviePlayback> playFullScreen(std::string_view file);
    bool playing() const { return bool(current_); }

    void beginFrame() override;
    void afterLateFrame() override;

private:
    struct Playing;
    bool open(std::string_view file, Playing& p);
    void startSound(Playing& p);
    void finish(bool cancelled);
    void drawOver();

    World& world_;
    std::unique_ptr<Playing> current_;
    std::unique_ptr<Texture> black_;
};

/// The movie module of the current world.
Movies& movies();
void installMovies(World& world);

} // namespace engine
