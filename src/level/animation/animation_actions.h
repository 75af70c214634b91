#pragma once
// Named actions that a clip's animation events call by name ("AnimationActions.InvokeAnimationAction"),
// each raising its scene event at once or after a delay of game time.

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zubo {

struct AnimationAction {
    std::string name;
    float delay = 0; ///< seconds
    engine::Event<> actionEvent;
    void InvokeAnimationAction() const { actionEvent.raise(); }
    static void describe(engine::StructFields<AnimationAction>& f);
};

class AnimationActions : public engine::Component {
public:
    std::vector<AnimationAction> events;

    /// Every action of that name runs, not only the first.
    void InvokeAnimationAction(std::string name);

private:
    engine::Routine raiseLater(size_t index);
};

} // namespace zubo
