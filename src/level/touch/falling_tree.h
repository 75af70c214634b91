#pragma once
// A tree the player chops with taps, or by swiping across it with the finger down: each chop plays one
// swing of the trunk and takes no further taps while it plays; after the last chop the tree falls and, once
// it lies on the ground, its trunk's collider lets the hero walk on it. An interaction hint, when set,
// points at the tree until the chopping starts.

#include "engine/base/curve.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <memory>

namespace zubo {

class InteractionHint;
class TinyTween;

class FallingTree : public engine::Component, public engine::PointerListener {
public:
    enum class TreeState { NONE = 0, CHOP = 1, FALL = 2 };

    engine::Ref<InteractionHint> interactionHint;
    engine::Ref<engine::Object> treeTransform;  ///< the part that turns
    engine::Ref<engine::Collider> treeCollider; ///< the trunk, solid only once it lies on the ground
    TreeState _state = TreeState::NONE;
    engine::Curve chopAnimation = engine::Curve::easeInOut(); ///< degrees over one chop
    float chopDuration = 0.25f;
    engine::Curve fallAnimation = engine::Curve::linear(); ///< degrees over the fall
    float fallDuration = 3;
    int tapTimes = 3; ///< chops needed
    bool tapable = true;
    bool invert = false; ///< turn the other way
    std::shared_ptr<TinyTween> tween;
    int currentTapTime = 0;
    bool _completed = false; ///< the fall has started
    engine::Event<> onChop, onFallStart, onFallComplete;

    TreeState state() const { return _state; }
    void setState(TreeState s);
    bool completed() const { return _completed; }

    void Tap();
    void Reset();

    unsigned pointerEvents() const override { return Down | Enter; }
    void pointerDown(const engine::PointerPtr& p) override;
    void pointerEnter(const engine::PointerPtr& p) override;

    void wake() override;
    void destroy() override;

private:
    void SetTweener();
    void turnTree(float degrees);
    void chopComplete();
    void fallComplete();
    void resetHint();
    bool accepts(const engine::PointerPtr& p) const;
};

std::array<std::pair<const char*, FallingTree::TreeState>, 3> enumNames(FallingTree::TreeState);

} // namespace zubo
