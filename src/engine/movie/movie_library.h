#pragma once
// Loads the movie module library when a movie plays and unloads it once no decoder made by it is left:
// its video libraries hold some 15 MB that the rest of the game never needs.

#include "engine/movie/movie_decoder.h"

#include <memory>

namespace engine {

/// The loaded library. Hold it for as long as any decoder it made lives; the last holder unloads it.
class MovieModule {
public:
    MovieModule(void* library, OpenMovieFunction open) : library_(library), open_(open) {}
    ~MovieModule();
    MovieModule(const MovieModule&) = delete;
    MovieModule& operator=(const MovieModule&) = delete;

    /// Opens a movie from the bytes of its file, or gives null with `error` set.
    std::unique_ptr<MovieDecoder> open(std::string bytes, std::string& error) const {
        return open_(std::move(bytes), error);
    }

private:
    void* library_;
    OpenMovieFunction open_;
};

/// The library, loaded now if no one holds it; null with `error` set when it cannot be loaded.
std::shared_ptr<MovieModule> movieModule(std::string& error);

} // namespace engine
