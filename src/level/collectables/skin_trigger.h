#pragma once
// Dresses the hero in the skin the pickup on its object holds, once that pickup was collected.

#include "engine/scene/component.h"

namespace zubo {

class SkinTrigger : public engine::Component {
public:
    /// Selects the pickup's skin for the current slot; a bone or bulb changes nothing.
    void TriggerSkinCollectible();
};

} // namespace zubo
