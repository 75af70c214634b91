#pragma once
// The hero's source for a TV box's remote. With the pointer off, "Move Horizontal" and "Jump" drive him.
// "Cursor Mode" shows the on-screen pointer, which rests on a touchable level object (layer
// "TouchColliders"): pushing the remote's touch surface leans the pointer away from it, and leaning far
// enough, or flicking the surface, selects the best object in that direction. The hero fades while the
// pointer shows. The touch surface is read through `TvRemote`. Screen values are pixels from the bottom left.

#include "engine/base/global.h"
#include "hero/input/tv_remote.h"
#include "hero/input/zbo_input.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {
class Collider;
}

namespace zubo {

struct ViewBounds;

class ZBOAppleTVInput : public ZBOInput {
public:
    static engine::Global<engine::Ref<ZBOAppleTVInput>> _instance;
    static ZBOAppleTVInput* instance() { return _instance->get(); }

    int layerMask = 0; ///< layer index of the touchable objects; "TouchColliders" by default
    engine::Ref<engine::Collider> _selectedCollider;
    glm::vec2 finPosition{0}; ///< where the pointer heads
    float cursorSize = 0.05f; ///< resting pointer size, a share of the screen height
    glm::vec2 debugOrigin{0}, debugDirection{0};
    int lastSwipeIndex = 0;
    std::array<glm::vec2, 5> swipeBuffer{}; ///< the last touch velocities, pixels per second
    float minSwipeMagnitude = 10;           ///< pixels per second a flick's average must exceed
    float minSwipeDuration = 0.01f, maxSwipeDuration = 0.3f; ///< seconds a flick's touch may last
    float mouseDownTime = 0;
    bool mouseDown = false;  ///< a touch is followed as a possible flick
    bool touchDown = false;  ///< the surface was touched in the last frame
    bool cursorDown = false; ///< "Cursor Click" is held
    glm::vec2 localTouchStartPosition{0}, localCursorStartPosition{0};
    float maxCursorDistance = 0; ///< farthest the pointer leans from its selection; 0.2 screen heights
    glm::vec2 currentFingerPosition{0}, lastFingerPosition{0}, fingerDelta{0};
    float lastColliderRefreshTime = 0;
    float refreshColliderInterval = 0.5f; ///< least real time between automatic reselections

    ZBOAppleTVInput();

    engine::Collider* selectedCollider() const { return _selectedCollider.get(); }

    // Switches of the remote itself; this game has none of them, so they read false and take no writes.
    static bool AppleTVRemoteTouchesEnabled() { return false; }
    static void setAppleTVRemoteTouchesEnabled(bool) {}
    static bool AppleTVReportAbsoluteDpadValues() { return false; }
    static void setAppleTVReportAbsoluteDpadValues(bool) {}
    static bool AppleTVAllowRemoteRotation() { return false; }
    static void setAppleTVAllowRemoteRotation(bool) {}
    static bool AppleTVAllowExitToHome() { return false; }
    static void setAppleTVAllowExitToHome(bool) {}

    void Activate() override;
    void Deactivate() override;

    /// Whether the object's pointer spot lies in the camera's view (edges included).
    bool TestColliderVisibility(engine::Collider* collider) const;
    /// The world point the pointer rests on for that object.
    glm::vec2 GetColliderPosition(engine::Collider* collider) const;
    /// Strictly inside, in x and y.
    static bool BoundsContainsPoint(const ViewBounds& box, glm::vec2 point);
    engine::Collider* FindNearestItemAtScreen(glm::vec2 screenPoint) const;
    engine::Collider* FindNearestItem(glm::vec2 worldPoint) const;
    engine::Collider* FindNearestItemAtScreen(glm::vec2 screenPoint, glm::vec2 direction);
    /// Scores each candidate 75 % by how well it lies in the direction and 25 % by nearness.
    engine::Collider* FindNearestItem(glm::vec2 origin, glm::vec2 direction, float minimumAlignment,
                                      float maximumDistance) const;

    void ResetFinPosition();
    void RefreshSelectedCollider();
    void DetectSwipe();
    void StopSwipe();
    void OnSwipeDetected(glm::vec2 direction);
    void ClearSwipeBuffer();
    void AddToSwipeBuffer(glm::vec2 velocity);
    glm::vec2 SampleSwipeBuffer() const;

    bool GetCursorModeDown() const;
    bool GetCursorDown() const;
    bool GetFingerDown() const { return touch_.touched; }
    glm::vec2 GetFingerPosition() const { return touch_.touched ? touch_.position : glm::vec2(0); }
    glm::vec2 GetFingerDelta() const { return touch_.touched ? touch_.delta : glm::vec2(0); }

    static float QuadraticOut(float start, float end, float t) { return start - end * t * (t - 2); }
    static float CubicOut(float start, float end, float t) {
        return end * ((t - 1) * (t - 1) * (t - 1) + 1) + start;
    }

    void start() override;
    void frame() override;
    /// Draws the pointer over the interface.
    void lateFrame() override;

private:
    void steerPointer();
    void fadeHero();
    /// The colliders a search may pick: on the layer, active, well inside the view, not the selection.
    std::vector<engine::Collider*> candidates() const;
    std::vector<engine::Collider*> collidersInView() const;
    glm::vec2 toScreen(glm::vec2 world) const;
    glm::vec2 toWorld(glm::vec2 screen) const;
    glm::vec2 screenSize() const;
    float realTime() const;

    TvRemoteTouch touch_; ///< the surface as read this frame
};

} // namespace zubo
