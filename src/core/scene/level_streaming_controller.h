#pragma once
// Streams the parts of a split level while it runs: loads a part additively in the background and unloads
// one the hero has left. It sits in the level's main scene, outside the level root, because unloading a part
// moves the root and its shared objects under this object to keep them. The engine's scene list is its only
// state: a part counts as present while it is loaded or its load is under way.

#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <string>

namespace zubo {

class LevelAsset;

class LevelStreamingController : public engine::Component {
public:
    engine::Ref<LevelAsset> m_LevelAsset;
    /// Resource path of the level record, read when `m_LevelAsset` is empty at wake-up.
    std::string levelAssetPath;

    /// Loads the part of that index unless it is loaded or loading; an index outside the parts does nothing.
    void addPart(int id);
    /// Keeps the level root and its shared objects, then unloads the part of that index when it is loaded.
    void removePart(int id);

    void wake() override;

private:
    /// The part's scene name, or null for an index outside the level's parts.
    const std::string* partName(int id) const;
    engine::Routine loadscene(std::string sceneName);
    void unloadscene(const std::string& sceneName);
};

} // namespace zubo
