#pragma once
// What the movie module library gives the engine: pictures and sound of one movie file. The library holds
// the video libraries and is loaded only when a movie first plays, so the game starts without them. Only
// standard types cross between the two.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MovieFrame {
    int width = 0, height = 0;
    /// RGBA8 bytes r, g, b, a in memory, opaque, row 0 at the bottom (as textures take them).
    std::vector<uint32_t> pixels;
    double seconds = 0; ///< when the picture is due, from the start of the movie
};

class MovieDecoder {
public:
    virtual ~MovieDecoder() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Seconds; 0 when the file does not say.
    virtual double duration() const = 0;
    /// Decodes the next picture into `frame` (its buffer is reused); false at the end of the movie.
    virtual bool nextFrame(MovieFrame& frame) = 0;
    /// The whole sound track as the bytes of a 16-bit WAV file; empty when the movie has no sound.
    virtual std::string soundAsWav() = 0;
};

/// The one function the module library exports, under the name in `movieModuleEntry`: opens a movie
/// from the bytes of its file, or gives null with `error` set.
using OpenMovieFunction = std::unique_ptr<MovieDecoder> (*)(std::string bytes, std::string& error);
inline constexpr const char* movieModuleEntry = "zubotaleOpenMovie";
/// The library's file name; it is looked for beside the program first.
inline constexpr const char* movieModuleFile = "libzubotale-movie.so";

} // namespace engine
