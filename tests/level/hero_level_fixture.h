#pragma once
// A level that Zubo starts in: its first checkpoint at x = -3 and Zubo from his template at the origin,
// with the camera rig. The scene itself (a root, ground, what is tested) is the test's own.

#include "hero/camera/camera_fixture.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/level/checkpoint.h"

#include <string>

namespace camera_test {

class HeroLevelFixture : public CameraFixture {
protected:
    zubo::LevelAsset levelRecord;
    zubo::CheckpointAsset checkpointRecord;

    /// Call after loading the scene; `name` makes the records' guids ("level-NAME", "checkpoint-NAME").
    bool placeCheckpointAndHero(const std::string& name) {
        levelRecord.guid = "level-" + name;
        checkpointRecord.guid = "checkpoint-" + name;
        checkpointRecord.level = &levelRecord;
        checkpointRecord.type = zubo::CheckpointType::BEGINNING;
        engine::Object& checkpoint = world->create("Checkpoint");
        checkpoint.setActive(false);
        checkpoint.transform().setPosition({-3, 0, 0});
        checkpoint.add<zubo::Checkpoint>().checkpointAsset = &checkpointRecord;
        checkpoint.setActive(true);
        engine::Object* made = world->instantiate("MainCharacter");
        if (!made) return false;
        made->transform().setPosition({0, 0.001f, 0});
        hero = made->component<zubo::ZBOCharacterController>();
        spawnRig();
        return true;
    }
};

} // namespace camera_test
