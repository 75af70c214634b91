#pragma once
// Zubo as the game spawns him, from the real template, on flat ground, with a camera that only records what
// the hero's states ask of it. The bark effect's camera side does what the level camera does: it makes the
// hero bark at the target, unless a bark effect still plays.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/input/world_raycaster.h"
#include "engine/physics/collider.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/hero_fixture.h"
#include "hero/rendering/cutout_skeleton.h"
#include "hero/states/camera_link.h"

#include <functional>
#include <vector>

namespace hero_test {

/// Counts the hero leaving it.
class ExitCounter : public engine::Component, public engine::ContactListener {
public:
    int exits = 0;
    void triggerExit(engine::Collider&) override { ++exits; }
};

struct IrisCall {
    bool transitionIn = false;
    float duration = 0;
    engine::Object* target = nullptr;
    std::function<void()> onComplete;
    zubo::TransitionType type = zubo::TransitionType::DEFAULT;
};

class ZuboFixture : public HeroFixture {
protected:
    std::vector<IrisCall> irises;
    std::vector<float> barkEffects;
    bool barkEffectPlaying = false;
    engine::WorldRaycaster* raycaster = nullptr;

    ZuboFixture() {
        installAnimation(world);
        installAudio(world, AudioOutput::Silent);
        ground();
        Object& camera = world.create("Camera");
        raycaster = &camera.add<WorldRaycaster>();
        auto& link = *zubo::CameraLink::current;
        link.showTransition = [this](bool in, float duration, Object* target, std::function<void()> done,
                                     zubo::TransitionType type) {
            irises.push_back({in, duration, target, std::move(done), type});
        };
        link.barkEffect = [this](float duration, Curve*, std::function<void()>, Object* target) {
            if (barkEffectPlaying) return;
            barkEffects.push_back(duration);
            hero().zboAnimationController->Bark(target);
        };
        link.raycaster = [this] { return raycaster; };
    }

    ZBOCharacterController& spawnZubo(glm::vec2 feet = {0, 0.001f}) {
        Object& o = *world.instantiate("MainCharacter");
        o.transform().setPosition({feet, 0});
        hero_ = o.component<ZBOCharacterController>();
        return *hero_;
    }
    ZBOCharacterController& hero() { return *hero_; }
    zubo::ZBOAnimationController& driver() { return *hero_->zboAnimationController; }
    engine::Animator& animator() { return *driver().animator; }

private:
    ZBOCharacterController* hero_ = nullptr;
};

} // namespace hero_test
