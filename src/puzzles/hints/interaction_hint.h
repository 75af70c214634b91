#pragma once
// A wordless pointer that shows which object to touch next: a highlight whose projected texture is moved
// onto one of several targets, on an endless five-second cycle. In the last second of a cycle the pointer
// holds its target; a new destination is taken up in the first four.

#include "engine/base/global.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace zubo {

class TinyTween;
class UVMapper2D;

class InteractionHint : public engine::Component {
public:
    /// Seconds of one cycle, and the last part of it in which the pointer keeps its target; shared by all.
    static engine::Global<float> delayShow;
    static engine::Global<float> starDuration;

    /// The highlight's projection; its position goes onto the shown target.
    engine::Ref<UVMapper2D> uvModifier;
    std::vector<engine::Ref<engine::Object>> interactionTargets;
    bool autoStart = false;
    int _destinationIndex = 0;
    int _currentIndex = 0;
    std::shared_ptr<TinyTween> tween;
    bool reset = false;

    int destinationIndex() const { return _destinationIndex; }
    /// Clamped to the targets' indices.
    void setDestinationIndex(int index);

    void Reset(bool restart);
    void Restart();
    void Stop();
    void Play();
    /// Step over all targets but the last (which only `destinationIndex` reaches).
    void Next();
    void Previous();
    void Destroy();

    void wake() override;
    void destroy() override;

private:
    void tweenStep();
    void stepCurrent(int by);
};

} // namespace zubo
