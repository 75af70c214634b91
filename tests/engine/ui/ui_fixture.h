#pragma once
// A world with the interface module and one overlay canvas over a 1920x1080 screen, so canvas units are
// screen pixels and screen points can be written straight into pointer events.

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine::testing {

class UiTest : public ::testing::Test {
protected:
    explicit UiTest(WorldOptions options = {}) : world(std::move(options)) {
        installUi(world);
        ui().setScreenSize({1920, 1080});
        canvasObject = &world.create("Canvas");
        canvas = &canvasObject->add<Canvas>();
    }

    Ui& ui() { return world.module<Ui>(); }

    /// A child rectangle of `parent` (the canvas when null), anchored at its parent's centre.
    RectTransform& rect(const std::string& name, glm::vec2 size, Object* parent = nullptr) {
        Object& o = world.create(name, parent ? *parent : *canvasObject);
        auto& r = o.add<RectTransform>();
        r.setSizeDelta(size);
        return r;
    }

    /// A pointer record at a screen point, for calling handlers directly.
    static PointerPtr pointerAt(glm::vec2 screen) {
        auto p = std::make_shared<PointerEvent>();
        p->pointerId = -1;
        p->position = p->pressPosition = screen;
        return p;
    }

    /// The rectangle in canvas (screen) space: where its corners land.
    static Rect placed(const RectTransform& r) {
        auto corners = r.worldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    World world;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
