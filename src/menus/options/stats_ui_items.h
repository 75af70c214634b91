#pragma once
// The two kinds of row of the statistics list: a name with a value, and an achievement with its icon, title
// and description (faded while locked). Rows are striped by their background's colour.

#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Picture;
class Text;
} // namespace engine

namespace zubo {

class StatsUIItemNameValue : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Image> background;

    std::string nameLabel() const;
    void setNameLabel(const std::string& text);
    std::string valueLabel() const;
    void setValueLabel(const std::string& text);
    glm::vec4 bgColor() const;
    void setBgColor(glm::vec4 colour);
};

class StatsUIItemAchievement : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> backgroundImage;
    std::string achievementGUID;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    engine::Picture* icon() const;
    void setIcon(engine::Picture* picture);
    float alpha() const;
    void setAlpha(float alpha);
    std::string nameLabel() const;
    void setNameLabel(const std::string& text);
    std::string descriptionLabel() const;
    void setDescriptionLabel(const std::string& text);
    glm::vec4 bgColor() const;
    void setBgColor(glm::vec4 colour);
};

} // namespace zubo
