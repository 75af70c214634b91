#pragma once
// The wardrobe: a grid of skin thumbnails, the default skin first, then every level's skins in catalogue
// order (locked until owned, unless free), then the unique skins the slot owns. Pressing a cell that is not
// locked makes Zubo wear it.

#include "engine/scene/component.h"
#include "engine/ui/widgets.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace zubo {

class ScrollRectEx;
class SkinAsset;
class SkinItem;

class SkinManager : public engine::Component {
public:
    /// The cell template, carrying a `SkinItem`.
    std::string itemPrefab;
    engine::Ref<ScrollRectEx> scrollRect;
    engine::Ref<engine::RectTransform> content;
    /// Up, left and right lead out of the grid.
    engine::Navigation navigation;
    engine::Ref<engine::Selectable> tabButton;
    int collumnCount = 3;
    std::vector<engine::Ref<SkinItem>> skinItems;

    void UpdateSkins();
    void UpdateSkinsNavigation();
    void wake() override;

private:
    void clearItems();
    void addSkin(SkinAsset* skin);
    engine::Object* cell(int column, int row) const;
};

class SkinItem : public engine::Component {
public:
    engine::Ref<SkinManager> skinManager;
    engine::Ref<engine::Image> thumbnail;
    /// On while the skin is worn.
    engine::Ref<engine::Image> selection;
    /// On while the skin may not be chosen.
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Button> button;
    engine::Ref<SkinAsset> skin;

    void Click();
    void UpdateItem();
    void enable() override;
};

} // namespace zubo
