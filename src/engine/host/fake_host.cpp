/*
 * Sets up and clears away the test host's data folder, and makes its preference store on first
 * use. Only a folder whose name was generated here is deleted; one passed in stays.
 */
#include "engine/host/host.h"
#include "engine/host/preference_store.h"

#include <random>

namespace engine {

FakeHost::FakeHost(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {
    if (folder_.empty()) {
        // A fresh temporary folder, removed with the host.
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zubotale-" + std::to_string(rd()) + std::to_string(rd()));
        ownsFolder_ = true;
    }
    std::filesystem::create_directories(folder_);
}

FakeHost::~FakeHost() {
    preferences_.reset();
    if (ownsFolder_) {
        // With an error code, a failed removal does not throw filesystem_error out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

PreferenceStore& FakeHost::preferences() {
    if (!preferences_) preferences_ = std::make_unique<PreferenceStore>(folder_);
    return *preferences_;
}

} // namespace engine
