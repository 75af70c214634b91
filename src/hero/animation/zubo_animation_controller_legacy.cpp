/*
 * Turns a requested activity into clips on the clip player. setActivity looks the activity's
 * number up in animNames, which wake must have filled, and hands the name to setAnim. That one
 * decides whether the change is allowed, has playAnimation start the clips, and records the name
 * and the lock in curAnim and locked. Clip starts end in PlayClip, the one place that touches
 * skinAnimation.
 */
#include "hero/animation/zubo_animation_controller_legacy.h"

namespace zubo {

using Activity = ZuboAnimationControllerLegacy::activity;

std::array<std::pair<const char*, Activity>, 14> enumNames(Activity) {
    return {{{"stand", Activity::stand},
             {"swim", Activity::swim},
             {"idle", Activity::idle},
             {"bubble_jump", Activity::bubble_jump},
             {"bubble_hit", Activity::bubble_hit},
             {"walk", Activity::walk},
             {"jump_vert_up", Activity::jump_vert_up},
             {"jump_vert_down", Activity::jump_vert_down},
             {"jump_hor_up", Activity::jump_hor_up},
             {"jump_hor_down", Activity::jump_hor_down},
             {"piss", Activity::piss},
             {"bark", Activity::bark},
             {"cutScenePark", Activity::cutScenePark},
             {"cutSceneMolo", Activity::cutSceneMolo}}};
}

ENGINE_TYPE(ZuboAnimationControllerLegacy, engine::Component) {
    using L = ZuboAnimationControllerLegacy;
    type.field("skinAnimation", &L::skinAnimation);
    type.field("locked", &L::locked);
    type.field("animNames", &L::animNames);
    type.field("curAnim", &L::curAnim);
    type.operation("setActivity", &L::setActivity);
    type.operation("setAnim", &L::setAnim);
    // PlayClip is overloaded, so a cast has to pick the signature whose address is registered.
    type.operation("PlayClip", static_cast<void (L::*)(const std::string&, float, bool)>(&L::PlayClip));
    type.operation("PlayClip", static_cast<void (L::*)(const std::string&)>(&L::PlayClip));
}

namespace {
/// A switch of clip fades over this long; a queued clip fades in over the longer time.
constexpr float fadeSeconds = 0.1f, queuedFadeSeconds = 0.2f;
/// Walking plays faster than the clip was drawn.
constexpr float walkSpeed = 1.5f;
} // namespace

// Entry n belongs to the activity numbered n, so adding or moving an enumerator needs the same
// change here. Activity 2, idle, gives "idle_tongue_full".
void ZuboAnimationControllerLegacy::wake() {
    // In the order of the activities.
    animNames = {"stand", "idle_notongue_loop", "idle_tongue_full", "jump_bubble",  "hit_sitting",
                 "walk",  "jump_vert_up",       "jump_vert_down",   "jump_hor_up",  "jump_hor_down",
                 "piss",  "bark_standing",      "cutscene_park",    "cutscene_molo"};
}

void ZuboAnimationControllerLegacy::setActivity(activity a, bool force, bool interruptible) {
    setAnim(engine::at(animNames, long(a)), force, interruptible);
}

// Unforced, a request for the current name returns early, so asking again on every frame does not
// restart the clips. A forced one passes both checks and sets the lock anew, so forcing an
// interruptible animation also releases an earlier lock.
void ZuboAnimationControllerLegacy::setAnim(const std::string& name, bool force, bool interruptible) {
    if (!force && (name == curAnim || locked)) return;
    playAnimation(name);
    curAnim = name;
    locked = !interruptible;
}

void ZuboAnimationControllerLegacy::playAnimation(const std::string& name) {
    if (name == "walk") {
        PlayClip("Walk", walkSpeed, false);
    } else if (name == "idle_notongue_loop") {
        // The start clip is not queued and fades in at once; the loop is queued behind it, at half
        // speed.
        PlayClip("IdleSedStart", 1, false);
        PlayClip("IdleSedLoop", 0.5f, true);
    } else if (name == "idle_tongue_full") {
        PlayClip("IdleSedStart", 1, false);
        PlayClip("IdleSedJazyk", 1, true);
        PlayClip("IdleSedLoopJazyk", 0.6f, true);
    } else {
        static const std::pair<const char*, const char*> singleClips[] = {
            {"stand", "Stand"},
            {"jump_vert_up", "JumpVertUp"},
            {"jump_vert_down", "JumpVertDown"},
            {"jump_hor_up", "JumpHorUp"},
            {"jump_hor_down", "JumpHorDown"},
            {"jump_bubble", "JumpBubble"},
            {"hit_sitting", "JumpBubble"},
            {"piss", "Checkpoint"},
            {"cutscene_park", "CutScenePark"},
            {"cutscene_molo", "CutSceneMolo"},
        };
        // Names are unique in the table, so at most one clip starts; "jump_bubble" and
        // "hit_sitting" share theirs.
        for (auto [animation, clip] : singleClips)
            if (name == animation) PlayClip(clip);
    }
}

void ZuboAnimationControllerLegacy::PlayClip(const std::string& clip, float speed, bool queued) {
    engine::ClipPlayer& player = *skinAnimation;
    player.setClipSpeed(clip, speed);
    if (queued)
        player.crossFadeQueued(clip, queuedFadeSeconds);
    else
        player.crossFade(clip, fadeSeconds);
}

} // namespace zubo
