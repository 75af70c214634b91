/*
 * Builds the scenery once when the component wakes, if its switch is on, and again whenever the
 * registered InstantiateParalaxTerrain operation is called. The new object is parented first and
 * then placed at the origin without rotation.
 */
#include "hero/camera/paralax_instance_manager.h"

#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(ParalaxInstanceManager, engine::Component) {
    type.field("enableOnStandalone", &ParalaxInstanceManager::enableOnStandalone);
    type.field("enableOnIOS", &ParalaxInstanceManager::enableOnIOS);
    type.field("enableOnAndroid", &ParalaxInstanceManager::enableOnAndroid);
    type.field("enableOnTvOS", &ParalaxInstanceManager::enableOnTvOS);
    type.field("enableOnSwitch", &ParalaxInstanceManager::enableOnSwitch);
    type.field("enableOnXBoxOne", &ParalaxInstanceManager::enableOnXBoxOne);
    type.field("enableOnPlayStation4", &ParalaxInstanceManager::enableOnPlayStation4);
    type.field("enableOnFacebook", &ParalaxInstanceManager::enableOnFacebook);
    type.field("enableOnPlayStationVita", &ParalaxInstanceManager::enableOnPlayStationVita);
    type.field("enableOnWindowsStore", &ParalaxInstanceManager::enableOnWindowsStore);
    type.field("sceneManagerParent", &ParalaxInstanceManager::sceneManagerParent);
    type.field("paralaxTemplate", &ParalaxInstanceManager::paralaxTemplate);
    type.operation("InstantiateParalaxTerrain", &ParalaxInstanceManager::InstantiateParalaxTerrain);
}

void ParalaxInstanceManager::wake() {
    if (enableOnAndroid) InstantiateParalaxTerrain();
}

void ParalaxInstanceManager::InstantiateParalaxTerrain() {
    // Without a sceneManagerParent the scenery hangs under this component's own object, and so
    // shares its lifetime in the hierarchy.
    engine::Object* parent = sceneManagerParent ? sceneManagerParent.get() : &object();
    engine::Object* scenery = world().instantiate(paralaxTemplate, parent);
    if (!scenery) return;
    // Set after parenting and as a position, not a local position, so an offset of the parent does
    // not shift the scenery. The quaternion below takes w first, so it is the identity.
    scenery->transform().setPosition(glm::vec3(0));
    scenery->transform().setRotation(glm::quat(1, 0, 0, 0));
}

} // namespace zubo
