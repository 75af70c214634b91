/*
 * Registers the fields of an achievement record under the names given here. `ID` is the key the
 * catalogue is searched by, while `GooglePlayID` is what the bridge sends to the achievements
 * service; the caption key and the icon feed the unlock toast.
 */
#include "services/achievements/achievement.h"

#include "engine/scene/ref_codec.h"

ENGINE_TYPE(zubo::Achievement, engine::Asset) {
    type.field("name", &zubo::Achievement::name);
    type.field("icon", &zubo::Achievement::icon);
    type.field("ID", &zubo::Achievement::ID);
    type.field("AppleID", &zubo::Achievement::AppleID);
    type.field("AppleVelkorID", &zubo::Achievement::AppleVelkorID);
    type.field("MacID", &zubo::Achievement::MacID);
    type.field("SteamID", &zubo::Achievement::SteamID);
    type.field("GooglePlayID", &zubo::Achievement::GooglePlayID);
    type.field("HuaweiEUID", &zubo::Achievement::HuaweiEUID);
    type.field("captionKey", &zubo::Achievement::captionKey);
    type.field("descriptionKey", &zubo::Achievement::descriptionKey);
    type.field("preEarnedKey", &zubo::Achievement::preEarnedKey);
    type.field("hidden", &zubo::Achievement::hidden);
}
