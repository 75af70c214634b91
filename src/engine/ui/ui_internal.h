#pragma once
// What the interface's parts share inside the module: the enabled canvases, the layout waiting to be rebuilt
// and the fonts. Not for game code.

#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/layout.h"

#include <memory>
#include <vector>

namespace engine {

class Graphics;

struct Ui::Impl {
    Impl(World& w, Ui& u) : world(w), ui(u) {}
    World& world;
    Ui& ui;
    /// Enabled canvases, in the order they were enabled.
    std::vector<Canvas*> canvases;
    /// Tops of the layout trees to rebuild at the next layout pass.
    std::vector<Ref<RectTransform>> dirtyLayout;
    bool rebuilding = false;
    std::unique_ptr<FontLibrary> fontLibrary;

    void markLayoutDirty(RectTransform& rect);
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    /// Sizes and places a root canvas for the current screen or camera.
    void updateCanvas(Canvas& canvas);
    FontLibrary& fonts();
    glm::vec2 screenSize() const;
    /// Draws the showing canvases that a camera shows (null: the overlays), in sorting order.
    void drawCanvases(Graphics& g, Camera* camera);
    /// Hands the renderer the calls that draw the canvases, once there is one.
    void connectRenderer();
};

/// The interface module of a world, or null when it has none.
inline Ui* uiOf(World& world) {
    return world.findModule<Ui>();
}

} // namespace engine
