#include "menus/level_menu/menu_play_sound.h"

#include "core/save/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"

namespace zubo {

namespace {
// The mixer group of interface sounds.
constexpr const char* interfaceGroup = "UI";
} // namespace

ENGINE_TYPE(MenuPlaySound, engine::Component) {
    type.field("clip", &MenuPlaySound::clip);
    type.operation("Play", &MenuPlaySound::Play);
}

void MenuPlaySound::Play() {
    engine::AudioClip* c = clip.get();
    if (!c) return;
    auto* audio = world().findModule<engine::Audio>();
    if (!audio) return;
    // A button on a canvas lies in screen pixels, hundreds of units from any listener: placed there, its
    // sound would fade to nothing, so it plays where the player is.
    if (engine::Canvas::of(object()))
        audio->playClip(c, interfaceGroup, SaveManager::soundVolume());
    else
        audio->playClipAtPoint(c, transform().position(), SaveManager::soundVolume());
}

} // namespace zubo
