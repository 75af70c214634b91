/*
 * Finds the pickup beside it on the same object when the operation is called and, if the pickup's
 * record is a skin, makes that skin the selected one.
 */
#include "level/collectables/skin_trigger.h"

#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "level/collectables/collectible.h"

namespace zubo {

ENGINE_TYPE(SkinTrigger, engine::Component) {
    type.operation("TriggerSkinCollectible", &SkinTrigger::TriggerSkinCollectible);
}

void SkinTrigger::TriggerSkinCollectible() {
    Collectible* pickup = component<Collectible>();
    if (!pickup) {
        engine::log::error("SkinTrigger {}: no Collectible on its object", describe());
        return;
    }
    // The cast gives null for a record of another kind as well as for one that could not be
    // loaded, so both leave the selection alone.
    if (auto* skin = dynamic_cast<SkinAsset*>(pickup->CollectibleAsset())) SaveManager::SelectSkin(skin);
}

} // namespace zubo
