#pragma once
// Creates a level's parallax scenery from a template. Of the platform switches only the Android one is read,
// on every platform; the others are kept as data.

#include "engine/scene/component.h"

#include <string>

namespace zubo {

class ParalaxInstanceManager : public engine::Component {
public:
    bool enableOnStandalone = true;
    bool enableOnIOS = false, enableOnAndroid = false, enableOnTvOS = false, enableOnSwitch = false,
         enableOnXBoxOne = false, enableOnPlayStation4 = false, enableOnFacebook = false,
         enableOnPlayStationVita = false, enableOnWindowsStore = false;
    engine::Ref<engine::Object> sceneManagerParent;
    /// The template of the scenery, by resource path.
    std::string paralaxTemplate;

    void InstantiateParalaxTerrain();

    void wake() override;
};

} // namespace zubo
