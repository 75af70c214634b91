#pragma once
// The menus' paging scroll view: content dragged through a view, with inertia, elastic or clamped edges, an
// alignment spring that pulls the nearest page to the view, and a timed scroll to a page. The direct
// children of the content are the pages.
//
// It runs on unscaled time, so it keeps working while the game is paused, but its velocity decays per
// physics step (0.95 a step): at time scale 0 nothing decays, so no aligning scroller belongs on a paused
// screen. Releasing a drag never pages by itself: pages are reached by the spring and by explicit scrolls.
// Bounds are in the view's local space.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Scrollbar;
}

namespace zubo {

class DrumScroller : public engine::Component, public engine::PointerListener {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    /// Listeners receive the normalized position (horizontal, vertical).
    using DrumScrollerEvent = engine::Event<glm::vec2>;

    /// An axis-aligned box by centre and size.
    struct Bounds {
        glm::vec2 center{0}, size{0};
        glm::vec2 min() const { return center - size / 2.0f; }
        glm::vec2 max() const { return center + size / 2.0f; }
        bool operator==(const Bounds&) const = default;
    };

    static constexpr float percentOfScreenToScroll = 0.25f;
    static constexpr float percentOfScreenVelocityToScroll = 0.02f;
    static engine::Global<float> autoScrollMinDist;

    engine::Event<> onEnable;
    /// An animated scroll has arrived.
    engine::Event<> onScrollTo;
    engine::Ref<engine::RectTransform> m_Content;
    Bounds m_ContentBounds;
    glm::vec2 m_ContentStartPosition{0};
    std::array<glm::vec3, 4> m_Corners{};
    /// Applied to the velocity at every physics step.
    float m_DecelerationRate = 0.95f;
    /// When false, presses and drags are ignored (the wheel still works).
    bool interactable = true;
    /// Animated scrolls aim half a view width further right.
    bool m_AutoscrollToCenter = false;
    /// Animated scrolls keep their horizontal target inside the side limits.
    bool m_AutoscrollSideLimits = false;
    /// On enabling, the content is thrown far to the right so that it scrolls in.
    bool m_AutoscrollOnEnable = false;
    bool m_Dragging = false;
    /// Seconds of the elastic spring-back.
    float m_Elasticity = 0.1f;
    bool m_HasRebuiltLayout = false;
    bool m_Horizontal = true;
    engine::Ref<engine::Scrollbar> m_HorizontalScrollbar;
    /// The alignment spring toward the nearest page.
    bool m_autoAlign = true;
    bool m_Inertia = true;
    MovementType m_MovementType = MovementType::Elastic;
    DrumScrollerEvent m_OnValueChanged;
    glm::vec2 m_PointerStartLocalCursor{0};
    Bounds m_PrevContentBounds;
    glm::vec2 m_PrevPosition{0};
    Bounds m_PrevViewBounds;
    /// Units per wheel step.
    float m_ScrollSensitivity = 1;
    /// Units per second.
    glm::vec2 m_Velocity{0};
    std::array<glm::vec2, 5> m_VelocityBuffer{};
    int m_velocityBufferIndex = 0;
    bool m_Vertical = true;
    engine::Ref<engine::Scrollbar> m_VerticalScrollbar;
    Bounds m_ViewBounds;
    /// The view; the scroller's own rectangle when none.
    engine::Ref<engine::RectTransform> m_ViewRect;
    int m_nearestChildIndex = -1;
    std::vector<engine::Ref<engine::RectTransform>> m_children;
    bool m_autoScrolling = false;
    glm::vec2 m_autoScrollPosition{0};
    int scrollToIndex = 0;
    glm::vec2 swipeStart{0};
    /// The averaged drag velocity at release, decaying like the velocity; weakens the spring.
    glm::vec2 swipeVelocity{0};
    glm::vec2 dragVelocity{0};
    float autoScrollDuration = 0.5f;
    float autoScrollTime = 0;

    // Properties.
    engine::RectTransform* content() const { return m_Content.get(); }
    void setContent(engine::RectTransform* value);
    float decelerationRate() const { return m_DecelerationRate; }
    void setDecelerationRate(float v) { m_DecelerationRate = v; }
    float elasticity() const { return m_Elasticity; }
    void setElasticity(float v) { m_Elasticity = v; }
    bool horizontal() const { return m_Horizontal; }
    void setHorizontal(bool v) { m_Horizontal = v; }
    bool vertical() const { return m_Vertical; }
    void setVertical(bool v) { m_Vertical = v; }
    bool inertia() const { return m_Inertia; }
    void setInertia(bool v) { m_Inertia = v; }
    bool autoAlign() const { return m_autoAlign; }
    void setAutoAlign(bool v) { m_autoAlign = v; }
    MovementType movementType() const { return m_MovementType; }
    void setMovementType(MovementType v) { m_MovementType = v; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void setScrollSensitivity(float v) { m_ScrollSensitivity = v; }
    glm::vec2 velocity() const { return m_Velocity; }
    void setVelocity(glm::vec2 v) { m_Velocity = v; }
    DrumScrollerEvent& onValueChanged() { return m_OnValueChanged; }
    engine::Scrollbar* horizontalScrollbar() const { return m_HorizontalScrollbar.get(); }
    void setHorizontalScrollbar(engine::Scrollbar* bar);
    engine::Scrollbar* verticalScrollbar() const { return m_VerticalScrollbar.get(); }
    void setVerticalScrollbar(engine::Scrollbar* bar);
    float horizontalNormalizedPosition();
    void setHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition();
    void setVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    glm::vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(glm::vec2 value);
    int nearestChildIndex() const { return m_nearestChildIndex; }
    /// The pages, built first when absent.
    const std::vector<engine::Ref<engine::RectTransform>>& children();
    int childCount() const { return int(m_children.size()); }
    /// The page the view shows, by the horizontal position; 0 without pages.
    int currentIndex();
    engine::RectTransform& rectTransform() const;

    // Scrolling.
    void ScrollTo(int index, bool immediate);
    void ScrollTo(int index) { ScrollTo(index, false); }
    void ScrollTo(engine::Object* child, bool immidietely);
    void ScrollTo(float x, float y, bool immediate);
    /// Note the flag: false jumps and then raises `onScrollTo`, true animates.
    void ScrollTo(glm::vec2 position, bool immediate);
    void ScrollToNext() { ScrollTo(currentIndex() + 1); }
    void ScrollToPrev() { ScrollTo(currentIndex() - 1); }
    /// About one view width toward +x: lower indices.
    void ScrollToNextPage();
    void ScrollToPrevPage();
    int getPanelCount();
    float getFloatIndexX() { return horizontalNormalizedPosition(); }
    virtual void StopMovement() { ClearVelocityBuffer(); }
    void RebuildChildren();
    virtual void SetContentAnchoredPosition(glm::vec2 position);
    void SetNormalizedPosition(float value, int axis);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    /// The post-layout step: pages, bounds and scrollbars brought up to date.
    virtual void Rebuild();

    // Pointer input.
    unsigned pointerEvents() const override;
    void potentialDrag(const engine::PointerPtr& p) override;
    void pointerDown(const engine::PointerPtr& p) override;
    void pointerUp(const engine::PointerPtr& p) override;
    void beginDrag(const engine::PointerPtr& p) override;
    void drag(const engine::PointerPtr& p) override;
    void endDrag(const engine::PointerPtr& p) override;
    void scroll(const engine::PointerPtr& p) override;

    /// Active in the hierarchy and holding a content.
    virtual bool IsActive() const;
    void wake() override;
    void enable() override;
    void disable() override;
    void step() override;
    void lateFrame() override;

    /// How far content dragged past an edge shows as moved.
    static float RubberDelta(float overStretching, float viewSize);

private:
    engine::RectTransform& viewRect() const;
    void EnsureLayoutHasRebuilt();
    void UpdateBounds();
    Bounds GetBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void UpdateScrollbars(glm::vec2 offset);
    void UpdatePrevData();
    /// Scrollbars, `onValueChanged`, then the previous-state record.
    void notifyChange(glm::vec2 offset);
    void AddVelocityToBuffer(glm::vec2 v);
    void ClearVelocityBuffer();
    /// Starts a press or a drag at the pointer; false when it does not take it.
    bool startDrag(const engine::PointerPtr& p);
    bool pointerToView(const engine::PointerPtr& p, glm::vec2& local) const;
    void runAutoScroll(float dt);
    void pullTowardNearestPage(float dt);
    void integrate(float dt, glm::vec2 offset);

    bool childrenBuilt_ = false;
    engine::ListenerId horizontalListener_ = 0, verticalListener_ = 0, layoutListener_ = 0;
};

inline auto enumNames(DrumScroller::MovementType) {
    using M = DrumScroller::MovementType;
    return std::array<std::pair<std::string_view, M>, 3>{
        {{"Unrestricted", M::Unrestricted}, {"Elastic", M::Elastic}, {"Clamped", M::Clamped}}};
}

} // namespace zubo
