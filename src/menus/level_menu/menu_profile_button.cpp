/*
 * Polls the current slot every frame and swaps the icon when it differs from the one shown, so a
 * slot change needs no event.
 */
#include "menus/level_menu/menu_profile_button.h"

#include "core/save/save_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace zubo {

ENGINE_TYPE(MenuProfileButton, engine::Component) {
    type.field("profileIcons", &MenuProfileButton::profileIcons);
    type.field("profileIconRenderer", &MenuProfileButton::profileIconRenderer);
}

void MenuProfileButton::frame() {
    int slot = SaveManager::CurrentUser();
    // A slot number without an icon leaves the picture as it was.
    if (slot < 0 || slot >= int(profileIcons.size())) return;
    engine::Image& renderer = *profileIconRenderer;
    engine::Picture* icon = profileIcons[size_t(slot)].get();
    if (renderer.picture.get() == icon) return;
    renderer.picture.reset(icon);
    renderer.markDirty();
}

} // namespace zubo
