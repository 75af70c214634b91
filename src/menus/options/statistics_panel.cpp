/*
 * Lists achievements, overall totals and counts per level as rows under `autoScrollContent`, and
 * can add an achievements button that leads into them. `wake` builds the rows and then listens for
 * language changes; the texts are translated while building, so a change throws the rows away and
 * builds them anew. Each row passes through `createRow`, which records it in `statObjects` for
 * `clearRows` to find. The achievements button is not recorded there and so outlives a rebuild.
 * `itemIndex` runs on from row to row to alternate the background stripes.
 */
#include "menus/options/statistics_panel.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/hosts/coroutiner.h"
#include "core/save/save_manager.h"
#include "engine/content/localisation.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"
#include "menus/options/stats_ui_items.h"
#include "menus/screens/canvas_control.h"
#include "menus/scroller/auto_scroll_content.h"
#include "menus/scroller/scroll_rect_ex.h"
#include "services/achievements/achievement.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievements_constants.h"

#include <fmt/format.h>

#include <utility>

namespace zubo {

ENGINE_TYPE(StatisticsPanel, engine::Component) {
    type.field("control", &StatisticsPanel::control);
    type.field("scrollrect", &StatisticsPanel::scrollrect);
    type.field("autoScrollContent", &StatisticsPanel::autoScrollContent);
    type.field("buttonPrefab", &StatisticsPanel::buttonPrefab);
    type.field("nameValuePrefab", &StatisticsPanel::nameValuePrefab);
    type.field("achievementPrefab", &StatisticsPanel::achievementPrefab);
    type.field("categoryButton", &StatisticsPanel::categoryButton);
    type.operation("CreateGameCenter", &StatisticsPanel::CreateGameCenter);
}

namespace {

// Opacity of an achievement that is listed but not yet unlocked.
constexpr float lockedAlpha = 0.2f;

glm::vec4 black(float alpha) {
    return {0, 0, 0, alpha};
}

std::string counted(int have, size_t of) {
    return fmt::format("{}/{}", have, of);
}

} // namespace

// Names must match exactly, case included: 007_Mars is found, 007_mars is not. An unknown scene
// gives an empty view, and `createLevelRows` then falls back to the level's own name.
std::string_view StatisticsPanel::levelTitleTerm(std::string_view sceneName) {
    static constexpr std::pair<std::string_view, std::string_view> titles[] = {
        {"001_tutorial", "UI/STATS/LEVEL_FOREST"},     {"002_ocean", "UI/STATS/LEVEL_OCEAN"},
        {"003_fairytale", "UI/STATS/LEVEL_FAIRYTALE"}, {"004_electricity", "UI/STATS/LEVEL_ELECTRICITY"},
        {"005_castle", "UI/STATS/LEVEL_CASTLE"},       {"006_factory", "UI/STATS/LEVEL_FACTORY"},
        {"007_Mars", "UI/STATS/LEVEL_MARS"},
    };
    for (auto [scene, term] : titles)
        if (scene == sceneName) return term;
    return {};
}

void StatisticsPanel::wake() {
    build();
    if (engine::Localisation* l = engine::localisation())
        languageListener_ = l->onLanguageChanged.add(*this, [this] { onLanguageChanged(); });
}

void StatisticsPanel::destroy() {
    // Keeps a language change from reaching a destroyed panel. The localisation may itself be gone
    // by now, hence the test.
    if (engine::Localisation* l = engine::localisation()) l->onLanguageChanged.remove(languageListener_);
}

// Rows --------------------------------------------------------------------------------------------------

engine::Object& StatisticsPanel::createRow(const std::string& prefab) {
    engine::Object* made = world().instantiate(prefab, &autoScrollContent->object());
    if (!made) throw engine::MissingReference("no statistics row template \"" + prefab + "\"");
    made->transform().setLocalScale({1, 1, 1});
    statObjects.emplace_back(made);
    return *made;
}

glm::vec4 StatisticsPanel::nextStripe() {
    // The count picks the stripe before it moves on: count 4 gets the even alpha, count 5 the odd
    // one.
    glm::vec4 stripe = black(itemIndex % 2 == 1 ? oddStripeAlpha : evenStripeAlpha);
    ++itemIndex;
    return stripe;
}

// Takes a stripe for every row and returns the item, so that a caller can put another background
// over it.
StatsUIItemNameValue& StatisticsPanel::createNameValue(const std::string& name, const std::string& value) {
    engine::Object& row = createRow(nameValuePrefab);
    auto* item = row.component<StatsUIItemNameValue>();
    if (!item) throw engine::MissingReference(row.path() + " has no StatsUIItemNameValue");
    item->setNameLabel(name);
    item->setValueLabel(value);
    item->setBgColor(nextStripe());
    return *item;
}

void StatisticsPanel::createHeader(const std::string& name) {
    // The header's background replaces the stripe, but the count has moved on all the same: a
    // header at count 4 is followed by a row at count 5, with the odd alpha.
    createNameValue(name, "").setBgColor(black(headerAlpha));
}

void StatisticsPanel::createAchievement(std::string_view id) {
    Achievement* record = AchievementManager::GetAchievement(std::string(id));
    if (!record) return;
    bool unlocked = SaveManager::HasAchievement(record);
    // A hidden achievement stays out of the list until it is unlocked. Leaving before `nextStripe`
    // keeps the stripes of the rows around it alternating.
    if (!unlocked && record->hidden) return;
    engine::Object& row = createRow(achievementPrefab);
    auto* item = row.component<StatsUIItemAchievement>();
    if (!item) throw engine::MissingReference(row.path() + " has no StatsUIItemAchievement");
    item->setIcon(record->icon.get());
    item->achievementGUID = std::string(id);
    item->setAlpha(unlocked ? 1 : lockedAlpha);
    item->setNameLabel(engine::translate(record->captionKey));
    item->setDescriptionLabel(engine::translate(record->descriptionKey));
    item->setBgColor(nextStripe());
}

void StatisticsPanel::createLevelRows(const LevelAsset& level) {
    std::string_view term = levelTitleTerm(level.levelSceneName);
    createHeader(term.empty() ? "Level " + level.levelName : engine::translate(term));
    createNameValue("\t" + engine::translate("UI/STATS/BONES"),
                    counted(SaveManager::GetBonesInLevel(level), level.bones.size()));
    // A level without bulbs gets no bulb row, while the bones and skins rows appear even as 0/0.
    if (!level.bulbs.empty())
        createNameValue("\t" + engine::translate("UI/STATS/BULBS"),
                        counted(SaveManager::GetBulbsInLevel(level), level.bulbs.size()));
    createNameValue("\t" + engine::translate("UI/STATS/SKINS"),
                    counted(SaveManager::GetSkinsInLevel(level), level.skins.size()));
}

// Only appends, so earlier rows must have been cleared or they would show twice. Language,
// catalogue and save are read afresh on each call.
void StatisticsPanel::build() {
    createHeader(engine::translate("UI/STATS/ACHIEVEMENTS"));
    for (std::string_view id : AchievementsConstants::array)
        createAchievement(id);
    createHeader(engine::translate("UI/STATS/STATS"));
    GameAsset* game = GameAsset::Instance();
    size_t bones = 0, bulbs = 0, skins = 0;
    // The totals take in every level of the catalogue, previews too, while the rows per level
    // further down leave previews out. Without a catalogue the totals still appear, counted out of
    // 0.
    if (game)
        for (const auto& level : game->levels)
            if (level)
                bones += level->bones.size(), bulbs += level->bulbs.size(), skins += level->skins.size();
    // The three totals set their stripes by hand, even, odd, even, whatever the running count
    // says. With 12 bones found out of 40 the value reads 12/40.
    createNameValue(engine::translate("UI/STATS/ALL_BONES"), counted(SaveManager::GetBonesTotal(), bones))
        .setBgColor(black(evenStripeAlpha));
    createNameValue(engine::translate("UI/STATS/ALL_BULBS"), counted(SaveManager::GetBulbsTotal(), bulbs))
        .setBgColor(black(oddStripeAlpha));
    createNameValue(engine::translate("UI/STATS/ALL_SKINS"), counted(SaveManager::GetSkinsTotal(), skins))
        .setBgColor(black(evenStripeAlpha));
    if (game)
        for (const auto& level : game->levels)
            if (level && !level->preview) createLevelRows(*level);
}

void StatisticsPanel::clearRows() {
    // Rows that are already gone are passed over.
    for (auto& row : statObjects)
        if (row) engine::destroy(row.get());
    statObjects.clear();
}

// Language changes --------------------------------------------------------------------------------------

void StatisticsPanel::onLanguageChanged() {
    // A change while a rebuild waits is covered by that rebuild: it reads the language when it builds.
    if (rebuildPending_) return;
    // Stays set until the new rows are built, so several quick changes lead to a single rebuild.
    rebuildPending_ = true;
    // The coroutine gets a reference it can test after its waits, since the panel may be destroyed
    // in the meantime.
    Coroutiner::Add(rebuild(engine::Ref<StatisticsPanel>(this)));
}

engine::Routine StatisticsPanel::rebuild(engine::Ref<StatisticsPanel> panel) {
    // The old rows go first and the new ones follow two frame ends later, so the list has no rows
    // in between.
    panel->clearRows();
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    // The page may have closed meanwhile.
    if (!panel) co_return;
    panel->build();
    panel->rebuildPending_ = false;
}

// The achievements service's button -----------------------------------------------------------------------

void StatisticsPanel::CreateGameCenter() {
    // Only the first call makes the button; later calls just renew the links.
    if (!gameCenterButton) {
        ScrollRectEx& view = *scrollrect;
        engine::Object* made = world().instantiate(buttonPrefab, &view.content->object());
        if (!made) throw engine::MissingReference("no achievements button template \"" + buttonPrefab + "\"");
        // Puts the button ahead of whatever the content already holds.
        made->setAsFirstSibling();
        made->transform().setLocalScale({1, 1, 1});
        gameCenterButton.reset(made->component<engine::Button>());
        auto& trigger = made->add<engine::EventTrigger>();
        trigger.onSelect.add(*this, [this](engine::Ref<engine::Object> button) {
            scrollrect->ScrollToVertical(button->component<engine::RectTransform>());
        });
        // The list's upper neighbour must be read before `wireGameCenter` puts the button in its
        // place. Read afterwards it would be the button itself, which would then lead up to
        // itself.
        engine::Object* above = autoScrollContent->navigation.up.get();
        categoryButton.reset(above ? above->component<engine::Selectable>() : nullptr);
    }
    wireGameCenter();
}

// Inserts the button between the category button and the list: the category button leads down to
// it, it leads down to the list, and the list leads back up to it. Left and right are copied from
// the list. Without a category button, up becomes null and the other links are still made.
void StatisticsPanel::wireGameCenter() {
    engine::Button& button = *gameCenterButton;
    AutoScrollContent& list = *autoScrollContent;
    engine::Navigation nav = button.navigation;
    nav.up.reset(categoryButton ? &categoryButton->object() : nullptr);
    nav.down.reset(&list.object());
    nav.left = list.navigation.left;
    nav.right = list.navigation.right;
    button.navigation = nav;
    if (categoryButton) categoryButton->navigation.down.reset(&button.object());
    list.navigation.up.reset(&button.object());
}

} // namespace zubo
