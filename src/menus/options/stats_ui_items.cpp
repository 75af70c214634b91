/*
 * Lets the code that fills the statistics list write to a row without knowing how the row is put
 * together. Getters and setters go straight through to the text, image or canvas group the row
 * refers to; the row keeps no copy of its own, so there is nothing to refresh after a change. The
 * references are used unchecked and have to be set before a label, colour, icon or alpha is read
 * or written.
 */
#include "menus/options/stats_ui_items.h"

#include "engine/render/texture.h"
#include "engine/scene/ref_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace zubo {

ENGINE_TYPE(StatsUIItemNameValue, engine::Component) {
    type.field("nameText", &StatsUIItemNameValue::nameText);
    type.field("valueText", &StatsUIItemNameValue::valueText);
    type.field("background", &StatsUIItemNameValue::background);
}

// The GUID is plain data carried by the row: the accessors below neither read nor write it.
ENGINE_TYPE(StatsUIItemAchievement, engine::Component) {
    type.field("nameText", &StatsUIItemAchievement::nameText);
    type.field("descriptionText", &StatsUIItemAchievement::descriptionText);
    type.field("iconImage", &StatsUIItemAchievement::iconImage);
    type.field("backgroundImage", &StatsUIItemAchievement::backgroundImage);
    type.field("achievementGUID", &StatsUIItemAchievement::achievementGUID);
    type.field("canvasGroup", &StatsUIItemAchievement::canvasGroup);
}

std::string StatsUIItemNameValue::nameLabel() const {
    return nameText->text();
}

void StatsUIItemNameValue::setNameLabel(const std::string& text) {
    nameText->setText(text);
}

std::string StatsUIItemNameValue::valueLabel() const {
    return valueText->text();
}

void StatsUIItemNameValue::setValueLabel(const std::string& text) {
    valueText->setText(text);
}

// Returned by value, so a changed copy has no effect until it goes back through setBgColor.
glm::vec4 StatsUIItemNameValue::bgColor() const {
    return background->colour;
}

void StatsUIItemNameValue::setBgColor(glm::vec4 colour) {
    background->colour = colour;
}

engine::Picture* StatsUIItemAchievement::icon() const {
    return iconImage->picture.get();
}

void StatsUIItemAchievement::setIcon(engine::Picture* picture) {
    iconImage->picture.reset(picture);
}

float StatsUIItemAchievement::alpha() const {
    return canvasGroup->alpha;
}

// Fades the row through its canvas group, so the stripe colour set with setBgColor keeps its own
// value.
void StatsUIItemAchievement::setAlpha(float alpha) {
    canvasGroup->alpha = alpha;
}

std::string StatsUIItemAchievement::nameLabel() const {
    return nameText->text();
}

void StatsUIItemAchievement::setNameLabel(const std::string& text) {
    nameText->setText(text);
}

std::string StatsUIItemAchievement::descriptionLabel() const {
    return descriptionText->text();
}

void StatsUIItemAchievement::setDescriptionLabel(const std::string& text) {
    descriptionText->setText(text);
}

glm::vec4 StatsUIItemAchievement::bgColor() const {
    return backgroundImage->colour;
}

void StatsUIItemAchievement::setBgColor(glm::vec4 colour) {
    backgroundImage->colour = colour;
}

} // namespace zubo
