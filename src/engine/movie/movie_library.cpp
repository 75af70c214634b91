#include "engine/movie/movie_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace engine {
namespace {

std::filesystem::path programFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

struct LoadedModule {
    OpenMovieFunction open = nullptr;
    std::string error;
};

LoadedModule load() {
    LoadedModule m;
    // Beside the program first (the build folder, an installed game), then wherever the loader looks.
    std::filesystem::path beside = programFolder() / movieModuleFile;
    void* library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen(movieModuleFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        m.error = std::string("cannot load the movie module: ") + (why ? why : movieModuleFile);
        return m;
    }
    // Never closed: decoders made by it may live until the process ends.
    m.open = reinterpret_cast<OpenMovieFunction>(dlsym(library, movieModuleEntry));
    if (!m.open) m.error = std::string("the movie module lacks ") + movieModuleEntry;
    return m;
}

} // namespace

OpenMovieFunction movieModule(std::string& error) {
    static std::once_flag once;
    static LoadedModule module;
    std::call_once(once, [] { module = load(); });
    error = module.error;
    return module.open;
}

} // namespace engine
