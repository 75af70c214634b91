#pragma once
// A loaded level ("meadow") ready to start, with a game camera when a test asks for one. First spawns are
// recorded.

#include "../screens/flow_fixture.h"

#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"
#include "core/scene/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_object_follow.h"
#include "hero/camera/camera_trajectory_follow.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/zbo_renderer.h"
#include "services/analytics/analytics_manager.h"

#include <algorithm>

namespace flow_test {

using zubo::Checkpoint;
using zubo::SceneManager;
using zubo::ZBOCharacterController;

class LevelTest : public FlowTest {
protected:
    LevelTest() {
        engine::installPhysics(world);
        SceneManager::LoadSceneAsync(world.resources().load<zubo::LevelAsset>("Levels/Meadow"), nullptr);
        frames(2);
        root = SceneManager::loadedScene();
        SceneManager::OnFirstSpawn().add(
            [this](ZBOCharacterController* c, Checkpoint* at) { firstSpawns.emplace_back(c, at); });
    }

    /// A game camera following the hero; it looks for him in its first frame.
    zubo::CameraController& makeCamera() {
        engine::Object& rig = world.create("CameraRig");
        rig.setActive(false);
        rig.add<engine::Camera>();
        rig.add<zubo::CameraTrajectoryFollow>();
        rig.add<zubo::CameraObjectFollow>();
        auto& c = rig.add<zubo::CameraController>();
        c.paralaxCameraNear = &world.create("Near", rig).add<engine::Camera>();
        c.paralaxCameraFar = &world.create("Far", rig).add<engine::Camera>();
        rig.setActive(true);
        return c;
    }

    /// Starts the game; the hero comes from his template.
    void start(bool withCamera = true) {
        if (withCamera) camera = &makeCamera();
        SceneManager::StartGame();
        hero = SceneManager::GetPlayer();
        dress(*hero);
    }
    /// His look plays no part here, but his input tints it.
    static void dress(ZBOCharacterController& zubo) {
        if (zubo.zboRenderer) return;
        auto& look = zubo.object().add<zubo::ZBORenderer>();
        look._sharedMaterial = std::make_shared<engine::Material>();
        look.setEnabled(false);
        zubo.zboRenderer = &look;
    }

    void frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            frame(seconds);
    }
    float timeScale() { return world.time().timeScale; }

    SceneManager* root = nullptr;
    ZBOCharacterController* hero = nullptr;
    zubo::CameraController* camera = nullptr;
    std::vector<std::pair<ZBOCharacterController*, Checkpoint*>> firstSpawns;
};

} // namespace flow_test
