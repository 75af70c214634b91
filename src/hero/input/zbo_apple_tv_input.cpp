/*
 * Lets a TV remote either walk the hero or steer a pointer that rests on tappable colliders. Each
 * game frame reads the surface once, then chooses: with the pointer off and moveable set, the
 * actions drive the hero; otherwise, outside cutscenes, steerPointer derives finPosition from the
 * selection and the finger, and the shared PlayerCursor position eases toward it. The selection
 * changes by a long lean, by a flick, or when the old one leaves the view, and these searches
 * share one candidate list. lateFrame draws the result.
 */
#include "hero/input/zbo_apple_tv_input.h"

#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/content/layers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/player_cursor.h"
#include "hero/input/player_cursor_target.h"
#include "hero/input/player_input.h"
#include "hero/rendering/zbo_renderer.h"
#include "puzzles/cutscenes/cutscene.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace zubo {

ENGINE_TYPE(ZBOAppleTVInput, ZBOInput) {
    type.field("layerMask", &ZBOAppleTVInput::layerMask);
    type.field("finPosition", &ZBOAppleTVInput::finPosition);
    type.field("cursorSize", &ZBOAppleTVInput::cursorSize);
    type.field("minSwipeMagnitude", &ZBOAppleTVInput::minSwipeMagnitude);
    type.field("minSwipeDuration", &ZBOAppleTVInput::minSwipeDuration);
    type.field("maxSwipeDuration", &ZBOAppleTVInput::maxSwipeDuration);
    type.field("maxCursorDistance", &ZBOAppleTVInput::maxCursorDistance);
    type.field("refreshColliderInterval", &ZBOAppleTVInput::refreshColliderInterval);
    type.operation("ResetFinPosition", &ZBOAppleTVInput::ResetFinPosition);
    type.operation("RefreshSelectedCollider", &ZBOAppleTVInput::RefreshSelectedCollider);
}

// Set by Activate and emptied by Deactivate.
engine::Global<engine::Ref<ZBOAppleTVInput>> ZBOAppleTVInput::_instance;

namespace {

constexpr const char* touchLayerName = "TouchColliders";
/// Farthest lean of the pointer from its selection, in screen heights.
constexpr float maxCursorDistanceInScreenHeights = 0.2f;
/// The pointer shows this many times its resting size when it comes on, and shrinks back.
constexpr float cursorGrowOnShow = 10;
/// How much of the surface's travel a click-drag passes on to the pointer.
constexpr float clickDragShare = 0.25f;
/// A lean past this share of the farthest one looks for the next object that way.
constexpr float leanToReselect = 0.9f;
/// Rates of the pointer's easing, per second of real time.
constexpr float followRate = 10, showRate = 10, hideRate = 2;
/// The hero keeps a quarter of his opacity while the pointer shows fully.
constexpr float heroFadeWithPointer = 0.75f;

glm::vec2 flat(glm::vec3 v) {
    return {v.x, v.y};
}

} // namespace

ZBOAppleTVInput::ZBOAppleTVInput() {
    layerMask = engine::layerByName(touchLayerName);
    // Without a world or its input module there is no screen size to ask for, so both values keep
    // their defaults. On a screen 1080 pixels high the farthest lean becomes 216 pixels.
    if (engine::World* world = engine::World::currentOrNull(); world && world->findModule<engine::Input>()) {
        glm::vec2 screen(world->module<engine::Input>().screenSize());
        finPosition = screen / 2.0f;
        maxCursorDistance = maxCursorDistanceInScreenHeights * screen.y;
    }
}

// Activation ----------------------------------------------------------------------------------------------

void ZBOAppleTVInput::Activate() {
    _instance = engine::Ref<ZBOAppleTVInput>(this);
    engine::log::message("Activate AppleTV Controll");
    inputType = ZBOInputType::APPLE_TV;
    PlayerCursor::LoadPointer();
    // LoadPointer does not touch this flag, so it is cleared here: the pointer stays hidden until
    // the cursor mode action turns it on.
    PlayerCursor::active = false;
    ZBOInput::Activate();
}

void ZBOAppleTVInput::Deactivate() {
    // The pointer state is static and outlives this source, and the installed mouse source goes on
    // reading it. Clearing it keeps a press or a visible pointer from lingering after the pictures
    // are gone.
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = false;
    PlayerCursor::active = false;
    PlayerCursor::DestroyPointer();
    ZBOInput::Deactivate();
    _instance = engine::Ref<ZBOAppleTVInput>();
}

void ZBOAppleTVInput::start() {
    ResetFinPosition();
}

void ZBOAppleTVInput::lateFrame() {
    PlayerCursor::Render();
}

// Geometry --------------------------------------------------------------------------------------------------

glm::vec2 ZBOAppleTVInput::screenSize() const {
    return glm::vec2(engine::input().screenSize());
}

float ZBOAppleTVInput::realTime() const {
    return float(world().time().realtimeSinceStartup);
}

glm::vec2 ZBOAppleTVInput::toScreen(glm::vec2 point) const {
    // Level points are taken to lie on the plane z = 0.
    return flat(CameraController::instance()->camera().worldToScreen({point, 0}));
}

glm::vec2 ZBOAppleTVInput::toWorld(glm::vec2 screen) const {
    engine::Camera& camera = CameraController::instance()->camera();
    // The screen point is unprojected at the near clip distance, and only x and y of the result
    // are kept.
    return flat(camera.screenToWorld({screen, camera.nearClip}));
}

bool ZBOAppleTVInput::BoundsContainsPoint(const ViewBounds& box, glm::vec2 p) {
    // The comparison is strict, so a point exactly on the border is outside.
    // TestColliderVisibility counts the border as inside, so an item on the edge can stay selected
    // but cannot be newly found.
    return box.min.x < p.x && p.x < box.max.x && box.min.y < p.y && p.y < box.max.y;
}

glm::vec2 ZBOAppleTVInput::GetColliderPosition(engine::Collider* collider) const {
    // A missing or disabled collider yields the world point under the middle of the screen, so
    // callers get a usable position without a check of their own.
    if (!collider || !collider->activeAndEnabled()) return toWorld(screenSize() / 2.0f);
    // An enabled PlayerCursorTarget overrides the centre of the collider's bounds as the place
    // where the pointer rests.
    if (auto* spot = collider->object().component<PlayerCursorTarget>(); spot && spot->enabled())
        return flat(spot->position());
    return collider->bounds().center();
}

bool ZBOAppleTVInput::TestColliderVisibility(engine::Collider* collider) const {
    if (!collider || !collider->activeAndEnabled()) return false;
    auto* spot = collider->object().component<PlayerCursorTarget>();
    glm::vec2 p = spot ? flat(spot->position()) : collider->bounds().center();
    const ViewBounds& box = CameraController::instance()->frustumBounds();
    return box.min.x <= p.x && p.x <= box.max.x && box.min.y <= p.y && p.y <= box.max.y;
}

std::vector<engine::Collider*> ZBOAppleTVInput::collidersInView() const {
    const ViewBounds& box = CameraController::instance()->frustumBounds();
    // layerMask holds a layer's index, not a bit mask: index 16 becomes 0x10000. Masking with 31
    // keeps the shift within the 32 bits.
    engine::LayerMask mask{1u << (unsigned(layerMask) & 31u)};
    return world().module<engine::Physics>().overlapArea(flat(box.min), flat(box.max), mask);
}

std::vector<engine::Collider*> ZBOAppleTVInput::candidates() const {
    const ViewBounds& box = CameraController::instance()->frustumBounds();
    std::vector<engine::Collider*> found = collidersInView();
    // The area query also returns colliders that merely reach into the view, so the resting point
    // itself is tested here. Leaving out the current selection makes a search yield another item
    // or nothing.
    std::erase_if(found, [&](engine::Collider* c) {
        return !c->activeAndEnabled() || c == _selectedCollider.get() ||
               !BoundsContainsPoint(box, GetColliderPosition(c));
    });
    return found;
}

// Searches --------------------------------------------------------------------------------------------------

engine::Collider* ZBOAppleTVInput::FindNearestItemAtScreen(glm::vec2 screenPoint) const {
    return FindNearestItem(toWorld(screenPoint));
}

engine::Collider* ZBOAppleTVInput::FindNearestItem(glm::vec2 worldPoint) const {
    engine::Collider* nearest = nullptr;
    // Any real distance beats this start value. On a tie the earlier candidate stays, and with no
    // candidates the result is null.
    float best = std::numeric_limits<float>::max();
    for (engine::Collider* c : candidates()) {
        float distance = glm::distance(GetColliderPosition(c), worldPoint);
        if (distance < best) {
            best = distance;
            nearest = c;
        }
    }
    return nearest;
}

engine::Collider* ZBOAppleTVInput::FindNearestItemAtScreen(glm::vec2 screenPoint, glm::vec2 direction) {
    glm::vec2 origin = toWorld(screenPoint);
    debugOrigin = origin;
    debugDirection = direction;
    const ViewBounds& box = CameraController::instance()->frustumBounds();
    // A minimum alignment of 0 drops whatever lies behind the direction. The view's diagonal
    // serves as the farthest distance, so nearness falls to 0 only across the whole view.
    return FindNearestItem(origin, direction, 0, glm::length(flat(box.size())));
}

engine::Collider* ZBOAppleTVInput::FindNearestItem(glm::vec2 origin, glm::vec2 direction,
                                                   float minimumAlignment, float maximumDistance) const {
    engine::Collider* chosen = nullptr;
    float best = 0;
    for (engine::Collider* c : candidates()) {
        glm::vec2 d = GetColliderPosition(c) - origin;
        float m = glm::length(d);
        // An item exactly at the origin has no direction. Its zero vector gives alignment 0 and
        // avoids a division by zero.
        glm::vec2 u = m > 0 ? d / m : d;
        float alignment = glm::dot(direction, u);
        if (alignment < minimumAlignment) continue;
        float nearness = engine::mathf::clamp01(1 - m / maximumDistance);
        // Direction, mapped from -1..1 to 0..1, weighs three times as much as nearness. An item
        // straight ahead at half the maximum distance scores 0.75 * 1 + 0.25 * 0.5 = 0.875, while
        // one at a right angle and almost touching scores about 0.75 * 0.5 + 0.25 = 0.625.
        float score = engine::mathf::lerp(alignment * 0.5f + 0.5f, nearness, 0.25f);
        // A later candidate of equal score wins.
        if (score >= best) {
            best = score;
            chosen = c;
        }
    }
    return chosen;
}

// Selection -------------------------------------------------------------------------------------------------

void ZBOAppleTVInput::RefreshSelectedCollider() {
    // A selection that is still visible is kept, however near another item may be. The search
    // below runs only after it is lost, and no more often than the refresh interval allows.
    if (TestColliderVisibility(_selectedCollider.get())) return;
    if (realTime() - lastColliderRefreshTime <= refreshColliderInterval) return;
    lastColliderRefreshTime = realTime();
    // When nothing is found this empties the selection, which turns the pointer dotted and centres
    // its origin.
    _selectedCollider.reset(FindNearestItemAtScreen(PlayerCursor::position.get()));
}

void ZBOAppleTVInput::ResetFinPosition() {
    engine::Collider* selected = _selectedCollider.get();
    if (selected && selected->object().activeInHierarchy()) {
        std::vector<engine::Collider*> inView = collidersInView();
        // A selection still in view keeps the pointer where it last was. Otherwise the pointer
        // jumps, without easing, to the nearest item or to the middle of the screen.
        if (std::find(inView.begin(), inView.end(), selected) != inView.end()) return;
    }
    _selectedCollider.reset();
    _selectedCollider.reset(FindNearestItemAtScreen(PlayerCursor::position.get()));
    glm::vec2 at =
        _selectedCollider ? toScreen(GetColliderPosition(_selectedCollider.get())) : screenSize() / 2.0f;
    finPosition = at;
    PlayerCursor::position = at;
}

// Flicks ----------------------------------------------------------------------------------------------------

void ZBOAppleTVInput::DetectSwipe() {
    // A stroke has three phases: touching down records the time and empties the buffer, each later
    // frame adds a velocity, and lifting hands over to StopSwipe. The first frame adds no
    // velocity, as there is no movement to measure yet.
    if (mouseDown) {
        if (GetFingerDown()) {
            // Stored in pixels per second, so the threshold does not depend on the frame rate: 20
            // pixels in 1/60 second count as 1200.
            AddToSwipeBuffer(GetFingerDelta() / world().time().unscaledDeltaTime);
            currentFingerPosition = GetFingerPosition();
        } else {
            mouseDown = false;
            StopSwipe();
        }
    } else if (GetFingerDown()) {
        mouseDownTime = realTime();
        mouseDown = true;
        currentFingerPosition = lastFingerPosition = GetFingerPosition();
        ClearSwipeBuffer();
    }
}

void ZBOAppleTVInput::StopSwipe() {
    float held = realTime() - mouseDownTime;
    // Both limits are inclusive. A shorter touch is taken as no flick, and a longer one as a push,
    // which steerPointer has already handled.
    if (minSwipeDuration <= held && held <= maxSwipeDuration) {
        engine::log::message("Swipe Finished");
        glm::vec2 v = SampleSwipeBuffer();
        // This is the squared speed, hence the squared threshold below: a mean of (300, 400) gives
        // 250000, which passes if minSwipeMagnitude is under 500. The strict comparison also rules
        // out a zero vector, which OnSwipeDetected could not normalise.
        float magnitude = glm::dot(v, v);
        engine::log::message("timeHeld: {}, swipe magnitude: {}, swipe direction: ({}, {})", held, magnitude,
                             v.x, v.y);
        if (magnitude > minSwipeMagnitude * minSwipeMagnitude) OnSwipeDetected(v);
    } else {
        engine::log::message("Swipe Failed");
    }
    currentFingerPosition = lastFingerPosition = GetFingerPosition();
}

void ZBOAppleTVInput::OnSwipeDetected(glm::vec2 direction) {
    engine::Collider* nearest =
        FindNearestItemAtScreen(PlayerCursor::position.get(), glm::normalize(direction));
    // With no item that way the old selection stays. The search starts from where the pointer is
    // drawn now, which may still be on its way to the selection.
    if (nearest) _selectedCollider.reset(nearest);
    engine::log::message("nearest item: {}", nearest ? nearest->object().describe() : std::string());
}

void ZBOAppleTVInput::ClearSwipeBuffer() {
    // The write index is not reset, since the average does not depend on where in the ring a
    // stroke begins.
    swipeBuffer.fill(glm::vec2(0));
}

void ZBOAppleTVInput::AddToSwipeBuffer(glm::vec2 velocity) {
    // Once the ring is full the oldest velocity is overwritten, so a long stroke is judged by its
    // last frames.
    swipeBuffer[size_t(lastSwipeIndex)] = velocity;
    lastSwipeIndex = (lastSwipeIndex + 1) % int(swipeBuffer.size());
}

glm::vec2 ZBOAppleTVInput::SampleSwipeBuffer() const {
    glm::vec2 sum(0);
    for (glm::vec2 v : swipeBuffer)
        sum += v;
    // Empty slots count as zero, so a stroke that fills half the ring at 1200 pixels per second
    // averages 600.
    return sum / float(swipeBuffer.size());
}

// Each frame ------------------------------------------------------------------------------------------------

bool ZBOAppleTVInput::GetCursorModeDown() const {
    return PlayerInput::Get().down(PlayerInput::CursorMode);
}

bool ZBOAppleTVInput::GetCursorDown() const {
    return PlayerInput::Get().held(PlayerInput::CursorClick);
}

void ZBOAppleTVInput::frame() {
    // Outside the game screen the pointer goes off at once, without a fade, and the remote is not
    // read.
    if (!CanvasSwitcher::isGame()) {
        PlayerCursor::active = false;
        PlayerCursor::alpha = 0;
        return;
    }
    touch_ = TvRemote::current().read();
    // The old position has to be saved before the new one replaces it, or the movement would come
    // out as zero.
    lastFingerPosition = currentFingerPosition;
    currentFingerPosition = GetFingerPosition();
    fingerDelta = currentFingerPosition - lastFingerPosition;

    if (GetCursorModeDown()) {
        PlayerCursor::active = !PlayerCursor::active;
        if (PlayerCursor::active) {
            // A selection is settled before the pointer appears, so it comes up on an item where
            // there is one. The size starts at ten times cursorSize, and steerPointer shrinks it
            // over the next frames.
            ResetFinPosition();
            PlayerCursor::size = cursorSize * cursorGrowOnShow;
        }
    }
    // Walking and pointing exclude each other. A source that may not move the hero still runs
    // steerPointer with the pointer hidden, which keeps the selection up to date.
    if (moveable && !PlayerCursor::active) {
        moveByAxis(PlayerInput::Get().axis(PlayerInput::MoveHorizontal));
        jumpByAction();
    } else if (!Cutscene::inCutscene()) {
        steerPointer();
    }

    float dt = world().time().unscaledDeltaTime;
    bool showing = PlayerCursor::active && !Cutscene::inCutscene();
    // At 60 frames a second showing closes 10/60, or a sixth, of the remaining gap each frame, and
    // hiding only a thirtieth, so the pointer appears quickly and fades slowly.
    PlayerCursor::alpha =
        engine::mathf::lerp(PlayerCursor::alpha, showing ? 1.0f : 0.0f, dt * (showing ? showRate : hideRate));
    PlayerCursor::dotted = !_selectedCollider;
    fadeHero();
}

void ZBOAppleTVInput::steerPointer() {
    glm::vec2 screen = screenSize();
    float dt = world().time().unscaledDeltaTime;
    float& size = PlayerCursor::size.get();
    // The pointer's rest point is worked out anew each frame, so it follows a moving item or
    // camera.
    glm::vec2 origin =
        _selectedCollider ? toScreen(GetColliderPosition(_selectedCollider.get())) : screen / 2.0f;
    auto onScreen = [screen](glm::vec2 p) {
        return glm::vec2(engine::mathf::clamp(p.x, 0.0f, screen.x),
                         engine::mathf::clamp(p.y, 0.0f, screen.y));
    };

    bool touched = GetFingerDown();
    glm::vec2 finger = GetFingerPosition();
    // Only a change of state stores a start position, so the offsets below measure from where the
    // finger was when the touch or the click began.
    if (touched != touchDown) {
        touchDown = touched;
        if (touched) localTouchStartPosition = finger;
    }
    bool clicking = GetCursorDown();
    if (clicking != cursorDown) {
        cursorDown = clicking;
        if (clicking) localCursorStartPosition = finger;
    }

    if (touched && clicking) {
        // While clicking, the pointer is dragged in proportion and limited only by the screen: 400
        // pixels of finger travel move it 100. The selection does not change in this branch.
        finPosition = onScreen(origin + (finger - localCursorStartPosition) * clickDragShare);
        size = engine::mathf::lerp(size, cursorSize * 2, dt * followRate);
    } else if (touched) {
        glm::vec2 v = finger - localTouchStartPosition;
        float length = glm::length(v);
        glm::vec2 n = length > 0 ? v / length : glm::vec2(0);
        float k = engine::mathf::clamp01(length * clickDragShare / maxCursorDistance);
        // The lean eases out: it starts fast and flattens toward the maximum. At k = 0.5 it is
        // already 1 - 0.125 = 0.875 of the farthest lean, and the reselect limit of 0.9 is passed
        // at about k = 0.54.
        float distance = maxCursorDistance * ((k - 1) * (k - 1) * (k - 1) + 1);
        finPosition = onScreen(origin + n * distance);
        size = engine::mathf::lerp(size, cursorSize + 2 * k * cursorSize, dt * followRate);
        if (distance > leanToReselect * maxCursorDistance) {
            if (engine::Collider* next = FindNearestItemAtScreen(origin, n)) {
                _selectedCollider.reset(next);
                // The stroke starts over at the finger's present place, so its lean is zero again
                // for the new item. Without this, a finger held still would jump on to another
                // item every frame.
                lastFingerPosition = currentFingerPosition = localTouchStartPosition =
                    localCursorStartPosition = finger;
            }
        }
    } else {
        size = engine::mathf::lerp(size, cursorSize, dt * followRate);
        // With the finger lifted, the pointer returns to its selection or to the middle of the
        // screen.
        finPosition = origin;
    }

    // During a click neither a refresh nor a flick may change the selection, since it is the
    // origin the drag is measured from.
    if (!clicking) {
        RefreshSelectedCollider();
        DetectSwipe();
    }
    glm::vec2 p = PlayerCursor::position;
    // The clamp stops a long frame from overshooting: from 0.1 seconds upward the pointer lands
    // exactly on finPosition.
    PlayerCursor::position = p + (finPosition - p) * engine::mathf::clamp01(dt * followRate);
    PlayerCursor::cursorDown = cursorDown;
}

void ZBOAppleTVInput::fadeHero() {
    ZBOCharacterController* hero = SceneManager::GetPlayer();
    // There may be no player, and then there is nothing to fade.
    if (!hero) return;
    // Follows the pointer's eased alpha, so the hero fades in step with it: alpha 0.5 leaves him
    // at 0.625 and alpha 1 at 0.25.
    hero->zboRenderer->sharedMaterial()->setColour({1, 1, 1, 1 - heroFadeWithPointer * PlayerCursor::alpha});
}

} // namespace zubo
