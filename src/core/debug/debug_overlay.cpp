/*
 * Builds the debug tools' interface objects in code: a tool first asks for a canvas under its own
 * object, then passes that canvas to the label and button makers. Each maker creates a child
 * object, gives it a rectangle and then its graphics, and returns a reference by which the tool
 * changes the text or adds click handlers.
 */
#include "core/debug/debug_overlay.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace zubo {
namespace {

constexpr glm::vec4 TEXT_COLOUR{1, 1, 1, 1};
constexpr glm::vec4 BUTTON_COLOUR{0.2f, 0.2f, 0.2f, 0.85f};

/// Places a rectangle given from the screen's top left (y down) in a canvas whose y runs up.
engine::RectTransform& placed(engine::Object& o, engine::Rect rect) {
    auto& r = o.add<engine::RectTransform>();
    r.setAnchorMin({0, 1});
    r.setAnchorMax({0, 1});
    r.setPivot({0, 1});
    // Anchor and pivot are both the top left corner, so only y changes sign: a rectangle at y = 40
    // gets the anchored y -40, which is 40 units below the top edge.
    r.setAnchoredPosition({rect.x, -rect.y});
    r.setSizeDelta({rect.width, rect.height});
    return r;
}

engine::Text& textOn(engine::Object& o, const std::string& text, engine::TextAlign align) {
    auto& t = o.add<engine::Text>();
    t.fontSize = DebugOverlay::FONT_SIZE;
    t.align = align;
    t.colour = TEXT_COLOUR;
    // Keeps a caption from taking the pointer in front of its button's face.
    t.raycastTarget = false;
    t.setText(text);
    return t;
}

} // namespace

engine::Object& DebugOverlay::canvas(engine::Object& owner) {
    engine::Object& o = owner.world().create("Debug Overlay", owner);
    auto& c = o.add<engine::Canvas>();
    c.mode = engine::CanvasMode::Overlay;
    c.sortingOrder = SORTING_ORDER;
    c.referenceResolution = {0, 0};
    return o;
}

engine::Text& DebugOverlay::label(engine::Object& canvas, const std::string& name, engine::Rect rect) {
    engine::Object& o = canvas.world().create(name, canvas);
    placed(o, rect);
    return textOn(o, "", engine::TextAlign::TopLeft);
}

engine::Text& DebugOverlay::screenLabel(engine::Object& canvas, const std::string& name) {
    engine::Object& o = canvas.world().create(name, canvas);
    auto& r = o.add<engine::RectTransform>();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    // With the anchors in opposite corners, a size delta of zero makes the label exactly as large
    // as the canvas.
    r.setSizeDelta({0, 0});
    return textOn(o, "", engine::TextAlign::TopLeft);
}

engine::Button& DebugOverlay::button(engine::Object& canvas, const std::string& caption, engine::Rect rect) {
    engine::Object& o = canvas.world().create(caption, canvas);
    placed(o, rect);
    auto& face = o.add<engine::Image>();
    face.colour = BUTTON_COLOUR;
    auto& b = o.add<engine::Button>();
    b.targetGraphic = &face;
    // The caption is a child of the button's object and stretches over it, so it follows the
    // button's rectangle.
    engine::Object& text = canvas.world().create("Caption", o);
    auto& r = text.add<engine::RectTransform>();
    r.setAnchorMin({0, 0});
    r.setAnchorMax({1, 1});
    r.setSizeDelta({0, 0});
    textOn(text, caption, engine::TextAlign::Center);
    return b;
}

} // namespace zubo
