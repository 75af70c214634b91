#include "menus/level_menu/menu_play_sound.h"

#include "core/save/save_manager.h"
#include "engine/audio/audio.h"

namespace zubo {

ENGINE_TYPE(MenuPlaySound, engine::Component) {
    type.field("clip", &MenuPlaySound::clip);
    type.operation("Play", &MenuPlaySound::Play);
}

void MenuPlaySound::Play() {
    engine::AudioClip* c = clip.get();
    if (!c) return;
    if (auto* audio = world().findModule<engine::Audio>())
        audio->playClipAtPoint(c, transform().position(), SaveManager::soundVolume());
}

} // namespace zubo
