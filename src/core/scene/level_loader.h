#pragma once
// Loads scenes by name in place of everything loaded: `LevelLoader` when told to, `LoadLevelOnLoad` as soon
// as it wakes (the bootstrap scene uses it to reach the intro).

#include "engine/scene/component.h"

#include <string>

namespace zubo {

class LevelLoader : public engine::Component {
public:
    /// Unloads every loaded scene and loads this one; what is kept across loads stays.
    void LoadLevel(std::string name);
};

class LoadLevelOnLoad : public engine::Component {
public:
    /// The scene loaded when this wakes.
    std::string level;

    void wake() override;
};

} // namespace zubo
