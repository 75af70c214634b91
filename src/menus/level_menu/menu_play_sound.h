#pragma once
// Plays a clip for a button, at the sound volume of the slot in use; on a canvas it is an interface sound
// with no place in the world.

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
