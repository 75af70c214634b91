/*
 * Chops and the fall are all played on one tween, re-armed for each stage. An accepted tap replays
 * it with the chop curve; when the last chop ends, its completion callback switches to FALL and
 * replays it with the fall curve, and the end of that run makes the trunk solid. The tween has a
 * single OnComplete, so each stage sets or clears it before restarting.
 */
#include "level/touch/falling_tree.h"

#include "core/tween/tiny_tween.h"
#include "engine/scene/transform.h"
#include "puzzles/hints/interaction_hint.h"

namespace zubo {

namespace {
constexpr int primaryButton = 0; // the left button, and every finger
}

std::array<std::pair<const char*, FallingTree::TreeState>, 3> enumNames(FallingTree::TreeState) {
    return {{{"NONE", FallingTree::TreeState::NONE},
             {"CHOP", FallingTree::TreeState::CHOP},
             {"FALL", FallingTree::TreeState::FALL}}};
}

ENGINE_TYPE(FallingTree, engine::Component) {
    type.field("interactionHint", &FallingTree::interactionHint);
    type.field("treeTransform", &FallingTree::treeTransform);
    type.field("treeCollider", &FallingTree::treeCollider);
    type.property("state", &FallingTree::state, &FallingTree::setState);
    type.field("chopAnimation", &FallingTree::chopAnimation);
    type.field("chopDuration", &FallingTree::chopDuration);
    type.field("fallAnimation", &FallingTree::fallAnimation);
    type.field("fallDuration", &FallingTree::fallDuration);
    type.field("tapTimes", &FallingTree::tapTimes);
    type.field("tapable", &FallingTree::tapable);
    type.field("invert", &FallingTree::invert);
    type.field("onChop", &FallingTree::onChop);
    type.field("onFallStart", &FallingTree::onFallStart);
    type.field("onFallComplete", &FallingTree::onFallComplete);
    type.operation("Tap", &FallingTree::Tap);
    type.operation("Reset", &FallingTree::Reset);
}

void FallingTree::setState(TreeState s) {
    _state = s;
    SetTweener();
}

// Creates the tween on first use, then loads the duration and curve of the current state. With
// NONE both keep their last values and the collider is left alone.
void FallingTree::SetTweener() {
    if (!tween) {
        tween = TinyTween::create(1, std::make_shared<engine::Curve>(engine::Curve::linear()),
                                  TinyTween::WrapMode::ONCE);
        engine::Ref<FallingTree> self(this);
        tween->OnUpdate = [self](TinyTween& t) {
            // The curves hold degrees, so the eased value is used directly as the trunk's angle.
            if (self) self->turnTree(t.easingProgress());
        };
        tween->target = this;
        tween->Stop();
    }
    if (_state == TreeState::NONE) return;
    bool falling = _state == TreeState::FALL;
    tween->duration = falling ? fallDuration : chopDuration;
    tween->easing = std::make_shared<engine::Curve>(falling ? fallAnimation : chopAnimation);
    // Off for CHOP and FALL alike, so a Reset after the fall also takes the solid trunk away; only
    // fallComplete turns it on.
    if (treeCollider) treeCollider->setEnabled(false);
}

void FallingTree::turnTree(float degrees) {
    treeTransform->transform().setLocalEulerAngles({0, 0, invert ? -degrees : degrees});
}

void FallingTree::wake() {
    Reset();
    SetTweener();
}

void FallingTree::destroy() {
    if (tween) tween->Destroy();
    tween.reset();
}

void FallingTree::Reset() {
    resetHint();
    tapable = true;
    currentTapTime = 0;
    treeTransform->transform().setLocalEulerAngles({0, 0, 0});
    _state = TreeState::CHOP;
    // Must precede the next line: on the first wake this call creates the tween.
    SetTweener();
    tween->OnComplete = nullptr;
    _completed = false;
}

bool FallingTree::accepts(const engine::PointerPtr& p) const {
    return activeAndEnabled() && tapable && p->button == primaryButton;
}

void FallingTree::pointerDown(const engine::PointerPtr& p) {
    if (accepts(p)) Tap();
}

void FallingTree::pointerEnter(const engine::PointerPtr& p) {
    // A finger swiped across the tree chops it once per entry.
    if (accepts(p) && p->primaryHeld) Tap();
}

// With tapTimes 3, taps one and two each play a swing; the third also raises onFallStart, closes
// the tree to input and chains the fall behind its own swing. A tapTimes of 0 accepts no tap.
void FallingTree::Tap() {
    if (tween->isPlaying() || currentTapTime >= tapTimes) return;
    setState(TreeState::CHOP);
    ++currentTapTime;
    resetHint();
    onChop.raise();
    if (currentTapTime == tapTimes) {
        engine::Ref<FallingTree> self(this);
        tween->OnComplete = [self](TinyTween&) {
            if (self) self->chopComplete();
        };
        tapable = false;
        if (interactionHint) interactionHint->Stop();
        onFallStart.raise();
    } else {
        tween->OnComplete = nullptr;
    }
    tween->Restart();
}

void FallingTree::chopComplete() {
    setState(TreeState::FALL);
    engine::Ref<FallingTree> self(this);
    tween->OnComplete = [self](TinyTween&) {
        if (self) self->fallComplete();
    };
    tween->Restart();
    // Set as the fall begins, so completed() is already true while the tree is still turning.
    _completed = true;
}

void FallingTree::fallComplete() {
    tween->OnComplete = nullptr;
    if (treeCollider) treeCollider->setEnabled(true);
    onFallComplete.raise();
}

void FallingTree::resetHint() {
    if (interactionHint) interactionHint->Reset(true);
}

} // namespace zubo
