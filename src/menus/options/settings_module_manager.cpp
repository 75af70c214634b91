/*
 * Builds the settings list from row templates and chains the rows for up and down moves of the
 * focus. `wake` creates the rows, each of which lands in `modules`, and `start` then links them.
 * `UpdateNavigation` gives every row a copy of the outer navigation with up and down replaced by
 * the nearest usable neighbours. The links are worked out at the time of the call, so showing or
 * hiding a row calls for another `UpdateNavigation`.
 */
#include "menus/options/settings_module_manager.h"

#include "engine/scene/world.h"
#include "menus/options/settings_module.h"
#include "menus/scroller/scroll_rect_ex.h"

namespace zubo {

ENGINE_TYPE(SettingsModuleManager, engine::Component) {
    type.field("switchControlModule", &SettingsModuleManager::switchControlModule);
    type.field("languageModule", &SettingsModuleManager::languageModule);
    type.field("audioModule", &SettingsModuleManager::audioModule);
    type.field("videoModule", &SettingsModuleManager::videoModule);
    type.field("graphicsQualityModule", &SettingsModuleManager::graphicsQualityModule);
    type.field("mapControlsModule", &SettingsModuleManager::mapControlsModule);
    type.field("scrollRect", &SettingsModuleManager::scrollRect);
    type.field("navigation", &SettingsModuleManager::navigation);
    type.operation("UpdateNavigation", &SettingsModuleManager::UpdateNavigation);
}

void SettingsModuleManager::wake() {
    // The order of creation is the order of the chain.
    CreateModule(graphicsQualityModule);
    CreateModule(audioModule);
    CreateModule(languageModule);
}

void SettingsModuleManager::start() {
    // Every row of the page has woken by now.
    UpdateNavigation();
}

SettingsModule* SettingsModuleManager::CreateModule(const std::string& module) {
    engine::Object* made = world().instantiate(module, &scrollRect->content->object());
    if (!made) throw engine::MissingReference("no settings row template \"" + module + "\"");
    made->transform().setLocalScale({1, 1, 1});
    auto* row = made->component<SettingsModule>();
    if (!row) throw engine::MissingReference(made->path() + " has no SettingsModule");
    row->moduleManager.reset(this);
    // Entered last, so a template that fails a check above never lands in the list.
    modules.emplace_back(row);
    return row;
}

namespace {

bool usable(const engine::Ref<SettingsModule>& row) {
    return row && row->activeAndEnabled();
}

engine::Object* objectOf(const engine::Ref<engine::Selectable>& s) {
    return s ? &s->object() : nullptr;
}

} // namespace

// The search starts at `index` itself, so callers pass the neighbour's index. An index outside the
// list, such as -1 for the place above the first row, gives null.
SettingsModule* SettingsModuleManager::FindPreviousActiveItem(int index) const {
    if (index < 0 || index >= int(modules.size())) return nullptr;
    for (int i = index; i >= 0; --i)
        if (usable(modules[size_t(i)])) return modules[size_t(i)].get();
    return nullptr;
}

SettingsModule* SettingsModuleManager::FindNextActiveItem(int index) const {
    if (index < 0 || index >= int(modules.size())) return nullptr;
    for (int i = index; i < int(modules.size()); ++i)
        if (usable(modules[size_t(i)])) return modules[size_t(i)].get();
    return nullptr;
}

void SettingsModuleManager::UpdateNavigation() {
    if (modules.empty()) return;
    // Above the list, down leads to the first row, shown or not.
    if (engine::Object* above = navigation.up.get())
        if (auto* outer = above->component<engine::Selectable>())
            outer->navigation.down.reset(objectOf(modules.front()->selectOnDown));
    for (int i = 0; i < int(modules.size()); ++i) {
        // A fresh copy for each row keeps the outer up or down wherever there is no usable
        // neighbour. With rows 0, 1 and 2 and row 1 hidden, row 0 leads down to row 2, row 2 leads
        // up to row 0, and row 1 still receives its links.
        engine::Navigation nav = navigation;
        if (SettingsModule* before = FindPreviousActiveItem(i - 1))
            nav.up.reset(objectOf(before->selectOnUp));
        if (SettingsModule* after = FindNextActiveItem(i + 1)) nav.down.reset(objectOf(after->selectOnDown));
        modules[size_t(i)]->UpdateNavigation(nav);
    }
}

} // namespace zubo
