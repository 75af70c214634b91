#pragma once
// Frame-rate settings that test scenes may carry. The quality manager owns the frame-rate target, so these
// only hold their values.

#include "engine/scene/component.h"

namespace zubo {

class FrameLimiter : public engine::Component {
public:
    int desiredFPS = 60;
};

class FrameRate : public engine::Component {
public:
    int frameRate = 60;
    int vSyncCount = 1;

    void SetFramerate() {}
};

} // namespace zubo
