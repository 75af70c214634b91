#pragma once
// Zubo's older, clip-based animation: one activity at a time, each a named animation of a few clips played
// on a clip player. An activity started as not interruptible locks out the next ones until one is forced.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zubo {

class ZuboAnimationControllerLegacy : public engine::Component {
public:
    enum class activity {
        stand = 0,
        swim = 1,
        idle = 2,
        bubble_jump = 3,
        bubble_hit = 4,
        walk = 5,
        jump_vert_up = 6,
        jump_vert_down = 7,
        jump_hor_up = 8,
        jump_hor_down = 9,
        piss = 10,
        bark = 11,
        cutScenePark = 12,
        cutSceneMolo = 13,
    };

    engine::Ref<engine::ClipPlayer> skinAnimation;
    bool locked = false;
    /// The animation of each activity, by its number; filled when the component wakes.
    std::vector<std::string> animNames;
    std::string curAnim;

    /// Plays the activity's animation: when forced, or when it is another than the current one and nothing
    /// locks it. A non-interruptible one then locks.
    void setActivity(activity a, bool force, bool interruptible);
    void setAnim(const std::string& name, bool force, bool interruptible);
    /// Sets the clip's speed and fades to it over 0.1 s, or when queued over 0.2 s once the others ended.
    void PlayClip(const std::string& clip, float speed, bool queued);
    void PlayClip(const std::string& clip) { PlayClip(clip, 1, false); }

    void wake() override;

private:
    /// Starts the clips of a named animation; an animation without clips (the bark) plays nothing.
    void playAnimation(const std::string& name);
};

std::array<std::pair<const char*, ZuboAnimationControllerLegacy::activity>, 14>
    enumNames(ZuboAnimationControllerLegacy::activity);

} // namespace zubo
