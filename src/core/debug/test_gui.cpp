/*
 * Lays out a small test panel around the middle of the screen when it wakes: two buttons that step
 * a number, and labels for the number, a message and the connection state. Buttons and operations
 * only change the stored values, and the frame step copies these to the labels. The labels are
 * made on waking, so that has to come before the first frame.
 */
#include "core/debug/test_gui.h"

#include "core/debug/debug_overlay.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace zubo {
namespace {

// Width of the message and connectivity labels, which hold words and need more room than the
// number.
constexpr float WIDE_LABEL_WIDTH = 320;

} // namespace

ENGINE_TYPE(TestGui, engine::Component) {
    type.field("displayValue", &TestGui::displayValue);
    type.field("screenCenter", &TestGui::screenCenter);
    type.field("message", &TestGui::message);
    type.field("connectivity", &TestGui::connectivity);
    type.field("increaseRect", &TestGui::increaseRect);
    type.field("decreaseRect", &TestGui::decreaseRect);
    type.field("valueRect", &TestGui::valueRect);
    type.field("messageRect", &TestGui::messageRect);
    type.field("connectivityRect", &TestGui::connectivityRect);
    // Operations are registered by name, so renaming a method here leaves the name seen by the
    // engine as it was only if the string is kept.
    type.operation("HandleReceivedMessage", &TestGui::HandleReceivedMessage);
    type.operation("HandleChangedConnectivityStatus", &TestGui::HandleChangedConnectivityStatus);
    type.operation("UpdateDisplayValue", &TestGui::UpdateDisplayValue);
}

void TestGui::wake() {
    glm::ivec2 screen = engine::screen::size();
    // Whole-number halves: a screen 1365 pixels wide has its centre at 682, not 682.5.
    screenCenter = {float(screen.x / 2), float(screen.y / 2)};
    const float cx = screenCenter.x, cy = screenCenter.y, size = float(ButtonSize);
    increaseRect = {cx + size / 2, cy - size / 2, size, size};
    // The buttons stand on either side of the centre with a gap of one button between them. With
    // cx = 400 and a size of 100, Decrease spans 250 to 350 and Increase 450 to 550.
    decreaseRect = {cx - size * 1.5f, cy - size / 2, size, size};
    valueRect = {cx, cy - size / 2, size, size};
    messageRect = {cx, cy + size, WIDE_LABEL_WIDTH, size};
    // Half a button's height below the message's top edge: with cy = 300 and a size of 100, the
    // message starts at 400 and this at 450.
    connectivityRect = {cx, cy + size * 1.5f, WIDE_LABEL_WIDTH, size};

    engine::Object& canvas = DebugOverlay::canvas(object());
    DebugOverlay::button(canvas, "Increase", increaseRect).onClick.add(*this, [this] { increase(); });
    DebugOverlay::button(canvas, "Decrease", decreaseRect).onClick.add(*this, [this] { decrease(); });
    valueLabel_ = &DebugOverlay::label(canvas, "Value", valueRect);
    messageLabel_ = &DebugOverlay::label(canvas, "Message", messageRect);
    connectivityLabel_ = &DebugOverlay::label(canvas, "Connectivity", connectivityRect);
}

// All three texts are set every frame, so a changed value needs no notice to its label.
void TestGui::frame() {
    valueLabel_->setText(std::to_string(displayValue));
    messageLabel_->setText(message);
    connectivityLabel_->setText(connectivity);
}

void TestGui::increase() {
    // At the maximum a press changes nothing; the number doesn't wrap round.
    if (displayValue < MaximumDisplayValue) ++displayValue;
}

void TestGui::decrease() {
    // The same at the lower end.
    if (displayValue > MinimumDisplayValue) --displayValue;
}

void TestGui::HandleReceivedMessage(std::string text) {
    message = std::move(text);
}

// Until the first call the label shows whatever text the field already holds.
void TestGui::HandleChangedConnectivityStatus(bool connected) {
    connectivity = connected ? "Connected" : "Not Connected";
}

void TestGui::UpdateDisplayValue(int delta) {
    displayValue += delta;
}

} // namespace zubo
