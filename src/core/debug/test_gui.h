#pragma once
// A test panel around the screen centre: a value between 1 and 6 with buttons to raise and lower it, and
// the last message and connection state that it was told of.

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

#include <glm/vec2.hpp>

#include <string>

namespace zubo {

class TestGui : public engine::Component {
public:
    int displayValue = 0;
    static constexpr int ButtonSize = 80; ///< pixels
    glm::vec2 screenCenter{0, 0};         ///< whole pixels
    std::string message = "Waiting for Animation";
    std::string connectivity = "Not Connected";
    // Left, top, width and height in pixels from the screen's top left.
    engine::Rect increaseRect, decreaseRect, valueRect, messageRect, connectivityRect;
    static constexpr int MaximumDisplayValue = 6;
    static constexpr int MinimumDisplayValue = 1;

    void HandleReceivedMessage(std::string text);
    void HandleChangedConnectivityStatus(bool connected);
    /// Adds the delta without bounds.
    void UpdateDisplayValue(int delta);

    void wake() override;
    void frame() override;

private:
    void increase();
    void decrease();
    engine::Ref<engine::Text> valueLabel_, messageLabel_, connectivityLabel_;
};

} // namespace zubo
