/*
 * Takes one checkpoint button from a blank picture to a clickable thumbnail. Waking gives it the
 * shared white picture and a stopped scale tween, enabling shrinks it to nothing, and
 * StartAnimation pops it to full size after a delay. The page calls Init and then either
 * setUnlocked or setLocked; an unlocked button passes a click through loadLevel back to the page.
 * The first scroll to the newest checkpoint waits for a frame in which the button has a width,
 * while later enables scroll at once.
 */
#include "menus/level_menu/button_checkpoint.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "menus/level_menu/level_checkpoints_screen.h"
#include "menus/screens/canvas_control.h"
#include "menus/scroller/auto_scroll_button.h"
#include "menus/scroller/drum_scroller.h"
#include "menus/widgets/circle_image.h"
#include "menus/widgets/soft_mask.h"

#include <algorithm>
#include <string>

namespace zubo {

ENGINE_TYPE(ButtonCheckpoint, engine::Component) {
    type.field("button", &ButtonCheckpoint::button);
    type.field("lockImage", &ButtonCheckpoint::lockImage);
    type.field("image", &ButtonCheckpoint::image);
    type.field("circle", &ButtonCheckpoint::circle);
    type.field("checkpointAsset", &ButtonCheckpoint::checkpointAsset);
    type.field("levelAsset", &ButtonCheckpoint::levelAsset);
    type.field("checkpointScreen", &ButtonCheckpoint::checkpointScreen);
    type.field("canvasControl", &ButtonCheckpoint::canvasControl);
    type.field("lastCheckpoint", &ButtonCheckpoint::lastCheckpoint);
    type.operation("Init", &ButtonCheckpoint::Init);
    type.operation("markAsLastReachedCheckpoint", &ButtonCheckpoint::markAsLastReachedCheckpoint);
    type.operation("createScrollable", &ButtonCheckpoint::createScrollable);
    type.operation("setUnlocked", &ButtonCheckpoint::setUnlocked);
    type.operation("setLocked", &ButtonCheckpoint::setLocked);
    type.operation("StartAnimation", &ButtonCheckpoint::StartAnimation);
    type.operation("loadLevel", &ButtonCheckpoint::loadLevel);
}

engine::Global<std::shared_ptr<engine::Picture>> ButtonCheckpoint::whiteSprite;

void ButtonCheckpoint::wake() {
    if (!whiteSprite.get()) {
        constexpr uint32_t white = 0xffffffffu;
        whiteSprite = engine::Picture::fromPixels(2, 2, {white, white, white, white});
    }
    circle->setSprite(whiteSprite.get().get());
    image->setSprite(whiteSprite.get().get());

    tween = TinyTween::create(popSeconds, nullptr, TinyTween::WrapMode::ONCE);
    engine::Ref<engine::Object> self(&object());
    tween->OnUpdate = [self](TinyTween& t) {
        // The clamp keeps the scale between 0 and 1 even if the progress runs past an end. A
        // quarter of a second into the half-second tween, p is 0.5 on each axis.
        float p = std::clamp(t.normalizedProgress(), 0.0f, 1.0f);
        self->transform().setLocalScale({p, p, p});
    };
    tween->target.reset(this);
    // The pop itself ignores the time scale, unlike the delay before it, which counts game time.
    tween->unscaledTime = true;
    tween->Stop();
}

// The page reference is not part of this call: the page assigns checkpointScreen right afterwards,
// and loadLevel needs it together with the references set here.
void ButtonCheckpoint::Init(CanvasControl* control, LevelAsset* level, CheckpointAsset* checkpoint) {
    canvasControl.reset(control);
    levelAsset.reset(level);
    checkpointAsset.reset(checkpoint);
    setEnabled(true);
}

void ButtonCheckpoint::markAsLastReachedCheckpoint() {
    lastCheckpoint = true;
}

void ButtonCheckpoint::createScrollable(engine::RectTransform* scrollArea, float leftPadding,
                                        float rightPadding, DrumScroller* scroller) {
    engine::Object* masked[] = {&circle->object(), &image->object(), &lockImage->object()};
    for (engine::Object* o : masked) {
        auto& mask = o->add<SoftMask>();
        mask.m_MaskArea.reset(scrollArea);
        mask.setPadding(leftPadding, rightPadding);
    }
    // A button of another type gets no scroller, and scrollToThis then does nothing either.
    if (auto* autoScroll = dynamic_cast<AutoScrollButton*>(button.get()))
        autoScroll->m_Scroller.reset(scroller);
}

void ButtonCheckpoint::setUnlocked() {
    // Each call adds a click listener; setLocked is what clears them.
    button->onClick.add(*this, [this] { loadLevel(); });
    image->colour = {1, 1, 1, 1};
    lockImage->setEnabled(false);
}

void ButtonCheckpoint::setLocked() {
    button->onClick.removeAll();
    // Only the thumbnail is dimmed; the ring keeps its colour.
    image->colour = {1, 1, 1, lockedAlpha};
    lockImage->setEnabled(true);
}

// Stopping the routines first drops a pop-in that is still waiting, so a repeated call starts the
// delay over instead of popping twice.
void ButtonCheckpoint::StartAnimation(float delay) {
    stopAllRoutines();
    run(popIn(delay));
}

// While the delay runs the button keeps the zero scale that enable gave it.
engine::Routine ButtonCheckpoint::popIn(float delay) {
    co_await engine::seconds(delay);
    tween->Restart();
    image->setEnabled(true);
}

void ButtonCheckpoint::loadLevel() {
    engine::log::message("----LOAD LEVEL---\n\n\n\n\n{}", std::string(73, '-'));
    checkpointScreen->loadLevel(levelAsset.get(), checkpointAsset.get());
}

void ButtonCheckpoint::enable() {
    transform().setLocalScale({0, 0, 0});
    tween->Stop();
    // On the first enable the scroll is left to frame, because the layout may not have given the
    // button a width yet.
    if (lastCheckpoint && !firstAutoscroll) scrollToThis();
}

void ButtonCheckpoint::frame() {
    if (!firstAutoscroll) return;
    auto* rect = component<engine::RectTransform>();
    // A width of zero means there is no layout to scroll by; the flag stays set and the next frame
    // tries again.
    if (!rect || rect->rect().width <= 0) return;
    // Cleared for every button, not just the newest, so that frame returns at its first line from
    // then on.
    firstAutoscroll = false;
    if (lastCheckpoint) scrollToThis();
}

void ButtonCheckpoint::scrollToThis() {
    if (auto* autoScroll = dynamic_cast<AutoScrollButton*>(button.get())) autoScroll->scroll();
}

void ButtonCheckpoint::disable() {
    stopAllRoutines();
}

void ButtonCheckpoint::destroy() {
    // The tween is null if the component was never woken.
    if (tween) tween->Destroy();
    tween.reset();
}

} // namespace zubo
