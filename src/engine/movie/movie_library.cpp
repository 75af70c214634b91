/*
 * Finds the movie library, loads it and shares one handle among all who hold it. movieModule
 * returns the module still in use or loads it afresh, and the last holder's release closes it.
 */
#include "engine/movie/movie_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace engine {
namespace {

std::filesystem::path programFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // With no folder known, the first dlopen gets the bare file name and already searches the
    // loader's own places.
    return ec ? std::filesystem::path() : self.parent_path();
}

std::shared_ptr<MovieModule> load(std::string& error) {
    // Beside the program first (the build folder, an installed game), then wherever the loader looks.
    std::filesystem::path beside = programFolder() / movieModuleFile;
    void* library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen(movieModuleFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = std::string("cannot load the movie module: ") + (why ? why : movieModuleFile);
        return nullptr;
    }
    auto open = reinterpret_cast<OpenMovieFunction>(dlsym(library, movieModuleEntry));
    if (!open) {
        dlclose(library);
        error = std::string("the movie module lacks ") + movieModuleEntry;
        return nullptr;
    }
    return std::make_shared<MovieModule>(library, open);
}

} // namespace

MovieModule::~MovieModule() {
    dlclose(library_);
}

std::shared_ptr<MovieModule> movieModule(std::string& error) {
    static std::mutex guard;
    // Weak, so that this cache never keeps the library loaded. After a failed load it is empty,
    // and the next call tries again.
    static std::weak_ptr<MovieModule> loaded;
    std::lock_guard lock(guard);
    if (auto module = loaded.lock()) return module;
    auto module = load(error);
    loaded = module;
    return module;
}

} // namespace engine
