#pragma once
// Plays a clip for a button, at the sound volume of the slot in use.

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace zubo {

class MenuPlaySound : public engine::Component {
public:
    engine::Ref<engine::AudioClip> clip;
    void Play();
};

} // namespace zubo
