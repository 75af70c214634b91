#pragma once
// Advances every listed tween once a rendered frame. Lives on the persistent object "Tiny Tween", made by
// the first tween; if that object is ever destroyed, the next tween makes a new motor with an empty list.

#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace zubo {

class TinyTween;

class TinyTweenMotor : public engine::Component {
public:
    std::vector<std::shared_ptr<TinyTween>> tweens;

    void wake() override;
    void frame() override;

private:
    static bool lostItsTarget(const TinyTween& tween);
    static bool held(const TinyTween& tween);
    void updateGuarded(TinyTween& tween);
};

} // namespace zubo
