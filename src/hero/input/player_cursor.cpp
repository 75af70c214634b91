/*
 * Holds the state of the single on-screen pointer in static globals that input sources write and
 * that drawing and pointer events read. LoadPointer installs a mouse source which reads those
 * globals live, so setting active, position and cursorDown is enough to move and press the
 * pointer. Render picks a picture from the same state and draws it at most once in a frame.
 */
#include "hero/input/player_cursor.h"

#include "engine/content/resources.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace zubo {

namespace {
/// The layer of tappable level objects.
constexpr engine::LayerMask touchColliders{0x10000};
/// The frame the pointer was last drawn in.
engine::Global<int64_t> drawnInFrame{-1};

/// The on-screen pointer as the pointer events see it: a mouse that exists only while the pointer shows.
class PlayerCursorMouseSource : public engine::CustomMouseInputSource {
public:
    bool active() const override { return PlayerCursor::active; }
    glm::vec2 position() const override { return PlayerCursor::position; }
    // Button 0 is the one button this mouse has; other numbers read as released.
    bool buttonHeld(int button) const override { return button == 0 && PlayerCursor::cursorDown; }
};

void loadInto(engine::Global<engine::Ref<engine::Picture>>& slot, const char* path) {
    // A filled slot is left alone, so calling LoadPointer again does not load its pictures twice.
    if (!slot.get())
        slot = engine::Ref<engine::Picture>(engine::world().resources().load<engine::Picture>(path));
}
} // namespace

engine::Global<bool> PlayerCursor::active{false};
engine::Global<bool> PlayerCursor::cursorDown{false};
engine::Global<bool> PlayerCursor::dotted{false};
engine::Global<glm::vec2> PlayerCursor::position{0.0f, 0.0f};
engine::Global<float> PlayerCursor::size{0.05f};
// Starts invisible: Render passes this as the picture's opacity, so a source has to raise it as
// well as set active.
engine::Global<float> PlayerCursor::alpha{0.0f};
engine::Global<engine::Ref<engine::Picture>> PlayerCursor::pointerNormal;
engine::Global<engine::Ref<engine::Picture>> PlayerCursor::pointerDotted;
engine::Global<engine::Ref<engine::Picture>> PlayerCursor::pointerClick;

void PlayerCursor::LoadPointer() {
    // The source is installed only where none is set yet. It holds no state of its own, so it can
    // stay in place across DestroyPointer and a later LoadPointer.
    if (auto* events = engine::world().findModule<engine::PointerEvents>();
        events && !events->customMouseSource())
        events->setCustomMouseSource(std::make_shared<PlayerCursorMouseSource>());
    loadInto(pointerNormal, normalPath);
    loadInto(pointerDotted, dottedPath);
    loadInto(pointerClick, clickPath);
}

void PlayerCursor::DestroyPointer() {
    engine::Resources& resources = engine::world().resources();
    // Unloading goes by path, and only for slots that hold a picture. The references are emptied
    // afterwards so that the next LoadPointer loads them again.
    if (pointerNormal.get()) resources.unload(normalPath);
    if (pointerDotted.get()) resources.unload(dottedPath);
    if (pointerClick.get()) resources.unload(clickPath);
    pointerNormal = engine::Ref<engine::Picture>();
    pointerDotted = engine::Ref<engine::Picture>();
    pointerClick = engine::Ref<engine::Picture>();
}

engine::Picture* PlayerCursor::currentPicture() {
    if (cursorDown) return pointerClick->get();
    if (dotted) return pointerDotted->get();
    return pointerNormal->get();
}

glm::vec4 PlayerCursor::drawRect(float screenHeight) {
    float side = size * screenHeight;
    glm::vec2 p = position;
    // Position counts from the bottom and the rectangle from the top, so y is flipped. With height
    // 1080, size 0.05 and position (960, 540) the side is 54, left is 933 and top is 1080 - (27 +
    // 540) = 513.
    return {p.x - side / 2, screenHeight - (side / 2 + p.y), side, side};
}

void PlayerCursor::Render() {
    engine::World& world = engine::world();
    auto* graphics = world.findModule<engine::Graphics>();
    // An inactive pointer returns before the frame is marked as drawn, so a later call in the same
    // frame can still draw if the pointer has come on by then.
    if (!active || !graphics || drawnInFrame == world.time().frameCount) return;
    drawnInFrame = world.time().frameCount;
    if (engine::Picture* picture = currentPicture())
        graphics->drawScreenPicture(*picture, drawRect(float(graphics->height())), {1, 1, 1, alpha.get()});
}

bool PlayerCursor::touchableAt(glm::vec2 screen) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera there is no world point to test, so nothing counts as touchable.
    if (!camera) return false;
    glm::vec3 world = camera->screenToWorld(glm::vec3(screen, 0));
    return engine::world().module<engine::Physics>().overlapPoint(glm::vec2(world), touchColliders) !=
           nullptr;
}

} // namespace zubo
