/*
 * Fills a grid with one cell per skin and keeps each cell's worn mark and lock in step with the
 * save. `wake` rebuilds the cells from the catalogue and then links their buttons, since a link
 * needs the cells at both ends to exist. A click goes from the cell to `SaveManager` and comes
 * back through `UpdateSkins`, which makes each cell work out its marks again. That refresh adds no
 * cells, so a unique skin gained later appears only when `wake` builds the grid again.
 */
#include "menus/options/skin_manager.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/save/save_manager.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "menus/scroller/scroll_rect_ex.h"

namespace zubo {

ENGINE_TYPE(SkinManager, engine::Component) {
    type.field("itemPrefab", &SkinManager::itemPrefab);
    type.field("scrollRect", &SkinManager::scrollRect);
    type.field("content", &SkinManager::content);
    type.field("navigation", &SkinManager::navigation);
    type.field("tabButton", &SkinManager::tabButton);
    type.field("collumnCount", &SkinManager::collumnCount);
    type.operation("UpdateSkins", &SkinManager::UpdateSkins);
    type.operation("UpdateSkinsNavigation", &SkinManager::UpdateSkinsNavigation);
}

ENGINE_TYPE(SkinItem, engine::Component) {
    type.field("skinManager", &SkinItem::skinManager);
    type.field("thumbnail", &SkinItem::thumbnail);
    type.field("selection", &SkinItem::selection);
    type.field("lockImage", &SkinItem::lockImage);
    type.field("button", &SkinItem::button);
    type.field("skin", &SkinItem::skin);
    type.operation("Click", &SkinItem::Click);
    type.operation("UpdateItem", &SkinItem::UpdateItem);
}

// Building the grid -------------------------------------------------------------------------------------

void SkinManager::wake() {
    clearItems();
    GameAsset* game = GameAsset::Instance();
    if (game) {
        addSkin(game->defaultSkin.get());
        for (const auto& level : game->levels)
            if (level)
                for (const auto& skin : level->skins)
                    addSkin(skin.get());
        for (const auto& skin : game->uniqueSkins)
            if (skin && SaveManager::HasSkin(skin->guid)) addSkin(skin.get());
    }
    UpdateSkinsNavigation();
}

void SkinManager::clearItems() {
    for (auto& item : skinItems)
        if (item) {
            item->skinManager.reset();
            engine::destroy(&item->object());
        }
    skinItems.clear();
}

void SkinManager::addSkin(SkinAsset* skin) {
    if (!skin) return;
    engine::Object* made = world().instantiate(itemPrefab, &content->object());
    if (!made) throw engine::MissingReference("no skin cell template \"" + itemPrefab + "\"");
    made->transform().setLocalScale({1, 1, 1});
    auto* item = made->component<SkinItem>();
    if (!item) throw engine::MissingReference(made->path() + " has no SkinItem");
    item->skinManager.reset(this);
    item->skin.reset(skin);
    item->thumbnail->picture = skin->thumbnail;
    skinItems.emplace_back(item);
    // Enabled after the skin is set, because `enable` runs `UpdateItem`, which reads the skin.
    item->setEnabled(true);
    // The grid scrolls to whichever cell takes the focus.
    auto& trigger = made->add<engine::EventTrigger>();
    trigger.onSelect.add(*this, [this](engine::Ref<engine::Object> cell) {
        scrollRect->ScrollToVertical(cell->component<engine::RectTransform>());
    });
}

void SkinManager::UpdateSkins() {
    for (auto& item : skinItems)
        if (item) item->UpdateItem();
}

// Navigation --------------------------------------------------------------------------------------------

engine::Object* SkinManager::cell(int column, int row) const {
    // Cells lie row by row in `skinItems`: with 3 columns, column 1 of row 2 is index 7.
    int index = column + row * collumnCount;
    // The column needs its own test: with 3 columns, column -1 of row 1 would give index 2, the
    // last cell of row 0.
    if (column < 0 || index < 0 || index >= int(skinItems.size())) return nullptr;
    return &skinItems[size_t(index)]->button->object();
}

// Links follow from positions in the list, so this must run again whenever the cells change. With
// 3 columns and 7 cells, cell 6 is column 0 of row 2: left leaves the grid, up is cell 3, and
// right and down would be indices 7 and 9, so both become null. `collumnCount` divides the index
// and must be above zero.
void SkinManager::UpdateSkinsNavigation() {
    int n = collumnCount;
    for (int i = 0; i < int(skinItems.size()); ++i) {
        int c = i % n, r = i / n;
        engine::Button& button = *skinItems[size_t(i)]->button;
        engine::Navigation nav = button.navigation;
        if (c == 0)
            nav.left = navigation.left;
        else
            nav.left.reset(cell(c - 1, r));
        if (c == 0)
            nav.right.reset(cell(1, r));
        else if (c == n - 1)
            nav.right = navigation.right;
        else
            nav.right.reset(cell(c + 1, r));
        if (r == 0)
            nav.up = navigation.up;
        else
            nav.up.reset(cell(c, r - 1));
        nav.down.reset(cell(c, r + 1));
        button.navigation = nav;
    }
    // An empty grid leaves the tab's down link as it was.
    if (!skinItems.empty()) tabButton->navigation.down.reset(&skinItems.front()->button->object());
}

// A cell ------------------------------------------------------------------------------------------------

void SkinItem::enable() {
    UpdateItem();
}

void SkinItem::Click() {
    // The lock picture doubles as the permission, so it has to be kept current by `UpdateItem`.
    if (lockImage->enabled()) return;
    SaveManager::SelectSkin(skin.get());
    // Every cell is refreshed, because the one worn before must lose its mark.
    skinManager->UpdateSkins();
}

void SkinItem::UpdateItem() {
    GameAsset* game = GameAsset::Instance();
    const std::string& selected = SaveManager::selectedSkin();
    // With no stored choice `worn` stays null, which the default skin's cell takes to mean that it
    // is the one worn.
    SkinAsset* worn = game && !selected.empty() ? game->GetSkin(selected) : nullptr;
    bool isDefault = game && skin.get() == game->defaultSkin.get();
    bool selectionOn = false, lockOn = false;
    // Neither the default skin nor the worn one is shown locked, whether owned or not. A level
    // skin that is not worn and not free keeps its lock until the save reports it as owned.
    if (isDefault)
        selectionOn = worn == nullptr;
    else if (skin.get() == worn)
        selectionOn = true;
    else if (!skin->bonusFreeSkin)
        lockOn = !SaveManager::HasSkin(skin->guid);
    selection->setEnabled(selectionOn);
    lockImage->setEnabled(lockOn);
}

} // namespace zubo
