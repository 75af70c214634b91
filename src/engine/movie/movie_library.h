#pragma once
// Loads the movie module library once, on first use, and keeps it for the life of the process.

#include "engine/movie/movie_decoder.h"

namespace engine {

/// The library's entry point; null with `error` set when the library cannot be loaded.
OpenMovieFunction movieModule(std::string& error);

} // namespace engine
