#pragma once
// The save-slot page of the options screen: one panel per slot, choosing and deleting slots. Choosing or
// deleting ends on a fresh main menu, built from the slot now in use.

#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/widgets.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace zubo {

class CanvasControl;
class SlotPanel;

class SlotManager : public engine::Component {
public:
    static constexpr const char* DELETE_TERM = "POPUP/DELETE_SLOT";

    /// One per save slot, in slot order.
    std::vector<engine::Ref<engine::RectTransform>> slotPositions;
    std::string slotPrefab;
    engine::Ref<CanvasControl> canvasControl;
    /// Its up, left and right are the page's outer neighbours.
    engine::Navigation navigation;
    engine::Ref<engine::Selectable> tabButton;
    std::vector<engine::Ref<SlotPanel>> slots;

    void initSlotsBySaves();
    SlotPanel* spawnSlotPrefab(engine::RectTransform& parent);
    void updateSlotsBySaves();
    void selectSlot(int index);
    void deleteSlot(int index, std::function<void(bool)> completed);
    static engine::Routine deleteSlotCoroutine(int index, std::function<void(bool)> completed);

    void wake() override;

private:
    void refreshPanels();
    void wireSelectButtons();
};

} // namespace zubo
