#include "level/collectables/collectible.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/guid_asset.h"
#include "core/save/save_manager.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(Collectible, engine::Component) {
    type.field("collectibleAsset", &Collectible::collectibleAsset);
    type.field("collectibleAssetPath", &Collectible::collectibleAssetPath);
    type.field("collectSound", &Collectible::collectSound);
    type.field("audioSource", &Collectible::audioSource);
    type.field("m_onCollect", &Collectible::m_onCollect);
    type.operation("Collect", &Collectible::Collect);
}

Collectible::CollectEvent& Collectible::OnCollect() {
    // Reset with every new world, so no listener outlives the game it listened to.
    static engine::Global<CollectEvent> event;
    return event.get();
}

GUIDAsset* Collectible::CollectibleAsset() {
    if (!collectibleAsset) {
        if (collectibleAssetPath.empty())
            engine::log::error("Collectible {}: neither a record nor a path to load it from", describe());
        else
            collectibleAsset = world().resources().load<GUIDAsset>(collectibleAssetPath);
    }
    return collectibleAsset.get();
}

void Collectible::wake() {
    GUIDAsset* record = CollectibleAsset();
    GameAsset* game = GameAsset::Instance();
    // In the debug mode collected pickups stay, so a level can be played through again.
    if (game && game->SaveHasCollectible(record) && !SaveManager::debugMode()) object().setActive(false);
}

void Collectible::Collect() {
    // A record that could not be loaded stores nothing, but the pickup still answers.
    if (GUIDAsset* record = CollectibleAsset())
        if (GameAsset* game = GameAsset::Instance()) game->SaveAddCollectible(record);
    audioSource->clip = collectSound;
    audioSource->play();
    m_onCollect.raise();
    OnCollect().raise(this);
}

} // namespace zubo
