#pragma once
// One save slot on the slot page: its number, how far it has come, a button to play it and one to delete
// it, coloured by whether the slot is empty, started, or the one in use.

#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <array>
#include <string_view>
#include <utility>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace zubo {

class SlotManager;

class SlotPanel : public engine::Component {
public:
    enum class State { UNUSED = 0, USED = 1, SELECTED = 2 };

    engine::Ref<engine::Text> slotNumber;
    engine::Ref<engine::Text> slotPercents;
    engine::Ref<engine::Button> selectButton;
    /// The picture of the select button, found on it at each initialisation.
    engine::Ref<engine::Image> selectGraphics;
    engine::Ref<engine::Button> deleteButton;
    engine::Ref<engine::Image> selectRing;
    glm::vec4 emptySlotColor{71 / 255.0f, 71 / 255.0f, 71 / 255.0f, 1};
    glm::vec4 startedSlotColor{193 / 255.0f, 193 / 255.0f, 193 / 255.0f, 1};
    glm::vec4 selectedSlotColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    State state = State::UNUSED;
    engine::Ref<SlotManager> manager;
    /// From 0.
    int number = 0;

    void initSlot(SlotManager* manager, int number, float percent, State state);
    void setState(State state);
    void selectSlot();
    void deleteSlot();

private:
    void colour(glm::vec4 c);
    static engine::Routine SelectSlotCoroutine();
    static engine::Routine DeleteSlotCoroutine();
    /// Closes every screen and shows the main menu, rebuilt from the slot now in use.
    static engine::Routine backToMainMenu();
};

inline auto enumNames(SlotPanel::State) {
    using S = SlotPanel::State;
    return std::array<std::pair<std::string_view, S>, 3>{
        {{"UNUSED", S::UNUSED}, {"USED", S::USED}, {"SELECTED", S::SELECTED}}};
}

} // namespace zubo
