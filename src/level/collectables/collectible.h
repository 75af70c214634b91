#pragma once
// A pickup in the level: a bone, bulb or skin named by its catalogue record. It leaves the level when it
// wakes if the current slot already holds the record; `Collect` stores the record, plays the pickup sound
// and tells the scene and every listener. The scene's own bindings take it out of play.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <string>

namespace zubo {

class GUIDAsset;

class Collectible : public engine::Component {
public:
    using CollectEvent = engine::Event<Collectible*>;

    /// Raised on every collection, with the pickup; the HUD counts with it.
    static CollectEvent& OnCollect();

    engine::Ref<GUIDAsset> collectibleAsset;
    std::string collectibleAssetPath; ///< loaded from when no record is set
    engine::Ref<engine::AudioClip> collectSound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Event<> m_onCollect;

    engine::Event<>& onCollect() { return m_onCollect; }
    /// The record, loaded by its path on first use; none when it cannot be loaded.
    GUIDAsset* CollectibleAsset();
    void Collect();

    void wake() override;
};

} // namespace zubo
