#pragma once
// Zubo as the game spawns him, from the real template, on flat ground, under the camera rig every level
// uses: its controller runs the iris of a death and the ripple of a bark, and its world-touch raycaster is
// the one a bark switches off. The renderer draws into a small offscreen window.

#include "core/tween/tiny_tween.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/host/window.h"
#include "engine/input/world_raycaster.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/circle_mask_controller.h"
#include "hero/hero_fixture.h"
#include "hero/rendering/cutout_skeleton.h"

#include <stdexcept>

namespace hero_test {

/// Counts the hero leaving it.
class ExitCounter : public engine::Component, public engine::ContactListener {
public:
    int exits = 0;
    void triggerExit(engine::Collider&) override { ++exits; }
};

/// The window the renderer draws into. A base ahead of the world's, so it closes only once the world is gone.
struct OffscreenWindow {
    engine::Window window;
    OffscreenWindow() {
        engine::WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.vsync = false;
        if (!window.open(options)) throw std::runtime_error(window.error());
    }
};

class ZuboFixture : private OffscreenWindow, public HeroFixture {
protected:
    zubo::CameraController* camera = nullptr;
    engine::WorldRaycaster* raycaster = nullptr;

    /// Tests that listen to him ask for the loopback mix.
    explicit ZuboFixture(AudioOutput audioOutput = AudioOutput::Silent) {
        glm::ivec2 drawable = window.drawableSize();
        installGraphics(world, drawable.x, drawable.y);
        installAnimation(world);
        installAudio(world, audioOutput);
        ground();
    }

    /// Zubo, then the camera rig, which looks for him when it starts.
    ZBOCharacterController& spawnZubo(glm::vec2 feet = {0, 0.001f}) {
        Object& o = *world.instantiate("MainCharacter");
        hero_ = o.component<ZBOCharacterController>();
        // His body woke where the template stands him: moved with it, not just its transform.
        hero_->Teleport(feet);
        Object& rig = *world.instantiate("CameraRig");
        camera = rig.component<zubo::CameraController>();
        raycaster = rig.component<WorldRaycaster>();
        camera->raycaster = raycaster;
        // The iris of a death eases unlike that of a level, so which one plays shows.
        camera->transitionCurve = Curve::easeInOut();
        camera->deathTransitionCurve = Curve::linear();
        return *hero_;
    }
    ZBOCharacterController& hero() { return *hero_; }
    zubo::ZBOAnimationController& driver() { return *hero_->zboAnimationController; }
    engine::Animator& animator() { return *driver().animator; }

    zubo::TinyTween& iris() { return *camera->circleTransitionTween; }
    zubo::TinyTween& ripple() { return *camera->barkEffectTween; }

private:
    ZBOCharacterController* hero_ = nullptr;
};

} // namespace hero_test
