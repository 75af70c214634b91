/*
 * Moves a content rectangle under a view by drag, wheel, scrollbar, animated jump and a pull
 * toward the nearest page. Input handlers change the content's position or the drag state; once a
 * frame lateFrame runs one of three modes, auto scroll, drag or free movement, and reports what
 * changed since the last snapshot. The bounds of view and content are held in the view's local
 * space, and UpdateBounds must refresh them before offsets or normalized positions are taken from
 * them. Pages are the content's direct children, listed again after each layout.
 */
#include "menus/scroller/drum_scroller.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <limits>

namespace zubo {

ENGINE_TYPE(DrumScroller, engine::Component) {
    type.field("onEnable", &DrumScroller::onEnable);
    type.field("onScrollTo", &DrumScroller::onScrollTo);
    type.field("m_Content", &DrumScroller::m_Content);
    type.field("m_DecelerationRate", &DrumScroller::m_DecelerationRate);
    type.field("interactable", &DrumScroller::interactable);
    type.field("m_AutoscrollToCenter", &DrumScroller::m_AutoscrollToCenter);
    type.field("m_AutoscrollSideLimits", &DrumScroller::m_AutoscrollSideLimits);
    type.field("m_AutoscrollOnEnable", &DrumScroller::m_AutoscrollOnEnable);
    type.field("m_Elasticity", &DrumScroller::m_Elasticity);
    type.field("m_Horizontal", &DrumScroller::m_Horizontal);
    type.field("m_HorizontalScrollbar", &DrumScroller::m_HorizontalScrollbar);
    type.field("m_autoAlign", &DrumScroller::m_autoAlign);
    type.field("m_Inertia", &DrumScroller::m_Inertia);
    type.field("m_MovementType", &DrumScroller::m_MovementType);
    type.field("m_OnValueChanged", &DrumScroller::m_OnValueChanged);
    type.field("m_ScrollSensitivity", &DrumScroller::m_ScrollSensitivity);
    type.field("m_Velocity", &DrumScroller::m_Velocity);
    type.field("m_Vertical", &DrumScroller::m_Vertical);
    type.field("m_VerticalScrollbar", &DrumScroller::m_VerticalScrollbar);
    type.field("m_ViewRect", &DrumScroller::m_ViewRect);
    type.field("autoScrollDuration", &DrumScroller::autoScrollDuration);
    // ScrollTo is overloaded, so each cast names the one overload to register.
    type.operation("ScrollTo", static_cast<void (DrumScroller::*)(int, bool)>(&DrumScroller::ScrollTo));
    type.operation("ScrollTo", static_cast<void (DrumScroller::*)(int)>(&DrumScroller::ScrollTo));
    type.operation("ScrollTo",
                   static_cast<void (DrumScroller::*)(float, float, bool)>(&DrumScroller::ScrollTo));
    type.operation("ScrollTo",
                   static_cast<void (DrumScroller::*)(engine::Object*, bool)>(&DrumScroller::ScrollTo));
    type.operation("ScrollTo", static_cast<void (DrumScroller::*)(glm::vec2, bool)>(&DrumScroller::ScrollTo));
    type.operation("ScrollToNext", &DrumScroller::ScrollToNext);
    type.operation("ScrollToPrev", &DrumScroller::ScrollToPrev);
    type.operation("ScrollToNextPage", &DrumScroller::ScrollToNextPage);
    type.operation("ScrollToPrevPage", &DrumScroller::ScrollToPrevPage);
    type.operation("StopMovement", &DrumScroller::StopMovement);
    type.operation("RebuildChildren", &DrumScroller::RebuildChildren);
    type.operation("SetContentAnchoredPosition", &DrumScroller::SetContentAnchoredPosition);
    type.operation("SetNormalizedPosition", &DrumScroller::SetNormalizedPosition);
    type.operation("SetHorizontalNormalizedPosition", &DrumScroller::SetHorizontalNormalizedPosition);
    type.operation("SetVerticalNormalizedPosition", &DrumScroller::SetVerticalNormalizedPosition);
}

engine::Global<float> DrumScroller::autoScrollMinDist{0.0f};

namespace {
/// Squared distance under which a position counts as unchanged.
constexpr float unchangedDistance2 = 1e-10f;
/// Strength of the pull toward the nearest page, per second per unit of distance.
constexpr float alignmentPull = 10;
/// A swipe this fast (units per second) switches the pull off on its axis.
constexpr float swipeSpeedThatCancelsPull = 1000;
/// The page steps fall this much short of a view width.
constexpr float pageStepShortfall = 200;
/// Where the content is thrown when enabled before the view was ever measured.
constexpr float throwWithoutViewWidth = 16500;
// Once the view has a width, the throw scales with it: a view 800 wide sends the content to x
// 4000.
constexpr float throwInViewWidths = 5;
constexpr float wakeAutoScrollMinDist = 100;
/// Moves smaller than this leave a normalized position as it is.
constexpr float normalizedMoveTolerance = 0.01f;

// May be null, so callers test the result before using it.
engine::Ui* uiOf(engine::World& world) {
    return world.findModule<engine::Ui>();
}
} // namespace

// --- properties
// ---------------------------------------------------------------------------------------------

void DrumScroller::setContent(engine::RectTransform* value) {
    m_Content.reset(value);
    // The listed pages belong to the previous content, so the list is made anew at once.
    RebuildChildren();
}

void DrumScroller::setHorizontalScrollbar(engine::Scrollbar* bar) {
    // The listener must leave the old bar before the reference is replaced; afterwards the old bar
    // can't be reached from here and would go on moving the content.
    if (engine::Scrollbar* old = m_HorizontalScrollbar.get()) old->onValueChanged.remove(horizontalListener_);
    m_HorizontalScrollbar.reset(bar);
    horizontalListener_ =
        bar ? bar->onValueChanged.add(*this, [this](float v) { SetHorizontalNormalizedPosition(v); }) : 0;
}

void DrumScroller::setVerticalScrollbar(engine::Scrollbar* bar) {
    if (engine::Scrollbar* old = m_VerticalScrollbar.get()) old->onValueChanged.remove(verticalListener_);
    m_VerticalScrollbar.reset(bar);
    verticalListener_ =
        bar ? bar->onValueChanged.add(*this, [this](float v) { SetVerticalNormalizedPosition(v); }) : 0;
}

void DrumScroller::setNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

float DrumScroller::horizontalNormalizedPosition() {
    UpdateBounds();
    // With the view from -500 to 500 and content from -1500 to 1500, the position is 1000 / 2000 =
    // 0.5. Content no larger than the view has no range to divide by, so the answer is then just
    // one end or the other.
    if (m_ContentBounds.size.x > m_ViewBounds.size.x)
        return (m_ViewBounds.min().x - m_ContentBounds.min().x) /
               (m_ContentBounds.size.x - m_ViewBounds.size.x);
    return m_ViewBounds.min().x > m_ContentBounds.min().x ? 1.0f : 0.0f;
}

float DrumScroller::verticalNormalizedPosition() {
    UpdateBounds();
    if (m_ContentBounds.size.y > m_ViewBounds.size.y)
        return (m_ViewBounds.min().y - m_ContentBounds.min().y) /
               (m_ContentBounds.size.y - m_ViewBounds.size.y);
    return m_ViewBounds.min().y > m_ContentBounds.min().y ? 1.0f : 0.0f;
}

const std::vector<engine::Ref<engine::RectTransform>>& DrumScroller::children() {
    // The list is built on first use, which lets callers ask for pages before any layout has run.
    if (!childrenBuilt_) RebuildChildren();
    return m_children;
}

int DrumScroller::currentIndex() {
    if (children().empty()) return 0;
    // Takes the pages as evenly spread over the scroll range: with five pages a position of 0.6
    // gives 2.4, so index 2.
    return engine::mathf::roundToInt(horizontalNormalizedPosition() * float(childCount() - 1));
}

engine::RectTransform& DrumScroller::rectTransform() const {
    if (auto* r = component<engine::RectTransform>()) return *r;
    throw engine::MissingReference(describe() + " has no RectTransform");
}

engine::RectTransform& DrumScroller::viewRect() const {
    // Without a view rectangle of its own the scroller's rectangle serves as the view.
    if (engine::RectTransform* v = m_ViewRect.get()) return *v;
    return rectTransform();
}

// --- scrolling
// ----------------------------------------------------------------------------------------------

void DrumScroller::ScrollTo(int index, bool immediate) {
    // Called only so that the list exists before it is tested below.
    children();
    if (m_children.empty()) return;
    EnsureLayoutHasRebuilt();
    // An index out of range goes to the nearest end: -3 becomes 0, and 99 becomes the last page.
    index = engine::mathf::clamp(index, 0, childCount() - 1);
    scrollToIndex = index;
    // The content moves opposite to the page: a page at x 800 needs the content at -800.
    glm::vec2 target = -engine::at(m_children, index)->anchoredPosition();
    if (immediate) {
        m_nearestChildIndex = index;
        SetContentAnchoredPosition(target);
        // Listeners hear of the jump at once. The snapshot taken there keeps lateFrame from
        // reporting the same move again.
        notifyChange(CalculateOffset({0, 0}));
    } else {
        // Starting the clock again lets a new request take over from a scroll that is still
        // running.
        autoScrollTime = 0;
        m_autoScrolling = true;
        m_autoScrollPosition = target;
    }
}

void DrumScroller::ScrollTo(engine::Object* child, bool immidietely) {
    const auto& pages = children();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i] && &pages[i]->object() == child) {
            ScrollTo(int(i), immidietely);
            return;
        }
}

void DrumScroller::ScrollTo(float x, float y, bool immediate) {
    EnsureLayoutHasRebuilt();
    if (immediate) {
        SetContentAnchoredPosition({x, y});
        notifyChange(CalculateOffset({0, 0}));
    } else {
        autoScrollTime = 0;
        m_autoScrolling = true;
        m_autoScrollPosition = {x, y};
    }
}

void DrumScroller::ScrollTo(glm::vec2 position, bool immediate) {
    EnsureLayoutHasRebuilt();
    if (!immediate) {
        SetContentAnchoredPosition(position);
        notifyChange(CalculateOffset({0, 0}));
        onScrollTo.raise();
    } else {
        autoScrollTime = 0;
        m_autoScrolling = true;
        m_autoScrollPosition = position;
    }
}

void DrumScroller::ScrollToNextPage() {
    float width = viewRect().rect().width;
    ScrollTo(m_Content->anchoredPosition().x + width - width / 2 - pageStepShortfall, 0, false);
}

void DrumScroller::ScrollToPrevPage() {
    float width = viewRect().rect().width;
    ScrollTo(m_Content->anchoredPosition().x - width - width / 2 + pageStepShortfall, 0, false);
}

int DrumScroller::getPanelCount() {
    return int(children().size());
}

void DrumScroller::RebuildChildren() {
    // Stays false without content, so children() tries again once there is some.
    childrenBuilt_ = bool(m_Content);
    m_children.clear();
    if (!m_Content) return;
    // A child without a RectTransform still takes a slot, which keeps page indices equal to child
    // order. Loops over the pages must therefore skip empty entries.
    for (engine::Object* child : m_Content->object().children())
        m_children.emplace_back(child->component<engine::RectTransform>());
}

void DrumScroller::SetContentAnchoredPosition(glm::vec2 position) {
    engine::RectTransform& content = *m_Content;
    glm::vec2 now = content.anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller asked for.
    if (!m_Horizontal) position.x = now.x;
    if (!m_Vertical) position.y = now.y;
    glm::vec2 d = position - now;
    // Squared lengths are compared, so the limit of 1e-10 stands for a move of 0.00001 units.
    if (glm::dot(d, d) < unchangedDistance2) return;
    content.setAnchoredPosition(position);
    UpdateBounds();
}

void DrumScroller::SetNormalizedPosition(float value, int axis) {
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    engine::RectTransform& content = *m_Content;
    float hidden = m_ContentBounds.size[axis] - m_ViewBounds.size[axis];
    // With the view's low edge at -500 and 2000 units hidden, a value of 0.25 wants the content's
    // low edge at -1000. If that edge is now at -500, the local position changes by -500.
    float wantedMin = m_ViewBounds.min()[axis] - value * hidden;
    glm::vec3 local = content.transform().localPosition();
    float newLocal = local[axis] + wantedMin - m_ContentBounds.min()[axis];
    if (std::abs(local[axis] - newLocal) > normalizedMoveTolerance) {
        local[axis] = newLocal;
        content.transform().setLocalPosition(local);
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
    // Clears both axes even when nothing moved, so that leftover speed does not carry the content
    // away from the requested position.
    ClearVelocityBuffer();
}

// Runs when a layout is done. The bounds are needed by the scrollbars, and the snapshot comes
// after both so that the next lateFrame doesn't take the new layout for a scroll.
void DrumScroller::Rebuild() {
    RebuildChildren();
    UpdateBounds();
    UpdateScrollbars({0, 0});
    UpdatePrevData();
    m_HasRebuiltLayout = true;
}

// --- bounds
// -------------------------------------------------------------------------------------------------

void DrumScroller::EnsureLayoutHasRebuilt() {
    engine::Ui* ui = uiOf(world());
    // Rebuild sets the flag, so a layout is forced only until the first one after enabling has
    // finished. The rebuilding test keeps a call made during a layout from starting another inside
    // it.
    if (!m_HasRebuiltLayout && ui && !ui->rebuilding()) ui->layoutNow();
}

DrumScroller::Bounds DrumScroller::GetBounds() {
    if (!m_Content) return {};
    engine::RectTransform& view = viewRect();
    m_Corners = m_Content->worldCorners();
    // The limits start reversed, so the first corner replaces both.
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    // All four corners are taken into view space and boxed, so content that is scaled or turned
    // against the view still gets upright bounds.
    for (glm::vec3 corner : m_Corners) {
        glm::vec2 p(view.transform().inverseTransformPoint(corner));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {(low + high) / 2.0f, high - low};
}

void DrumScroller::UpdateBounds() {
    engine::Rect view = viewRect().rect();
    m_ViewBounds = {view.center(), view.size()};
    m_ContentBounds = GetBounds();
    if (!m_Content) return;
    // Content smaller than the view counts as filling it, placed by its pivot.
    glm::vec2 pivot = m_Content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = m_ViewBounds.size[axis] - m_ContentBounds.size[axis];
        if (excess > 0) {
            // Moving the centre as the size grows keeps the pivot's side in place. For content 600
            // wide in a view of 1000, pivot 0 shifts the centre by 200 and leaves the left edge
            // where it was; pivot 0.5 grows both sides equally.
            m_ContentBounds.center[axis] -= excess * (pivot[axis] - 0.5f);
            m_ContentBounds.size[axis] = m_ViewBounds.size[axis];
        }
    }
}

// Gives the move that would close the gap between content and view edge if the content were first
// shifted by delta. Content from -400 to 2600 in a view from -500 to 500 leaves 100 units open on
// the left, so the offset is -100. It reads the stored bounds and changes nothing.
glm::vec2 DrumScroller::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (m_MovementType == MovementType::Unrestricted) return offset;
    glm::vec2 low = m_ContentBounds.min() + delta, high = m_ContentBounds.max() + delta;
    glm::vec2 viewLow = m_ViewBounds.min(), viewHigh = m_ViewBounds.max();
    // UpdateBounds makes the content at least as large as the view, so an axis can have a gap on
    // one side only and the first match is enough.
    if (m_Horizontal) {
        if (low.x > viewLow.x)
            offset.x = viewLow.x - low.x;
        else if (high.x < viewHigh.x)
            offset.x = viewHigh.x - high.x;
    }
    if (m_Vertical) {
        if (high.y < viewHigh.y)
            offset.y = viewHigh.y - high.y;
        else if (low.y > viewLow.y)
            offset.y = viewLow.y - low.y;
    }
    return offset;
}

void DrumScroller::UpdateScrollbars(glm::vec2 offset) {
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.get()) {
        // The handle shows the visible share and shrinks while the content is pulled past its end:
        // a view of 1000 on content of 4000 gives 0.25, or 0.2 when overstretched by 200.
        bar->size =
            m_ContentBounds.size.x > 0
                ? engine::mathf::clamp01((m_ViewBounds.size.x - std::abs(offset.x)) / m_ContentBounds.size.x)
                : 1;
        // Without notifying: the bar's listener would set the same position back and stop the content.
        bar->setValueWithoutNotify(horizontalNormalizedPosition());
        bar->updateHandle();
    }
    if (engine::Scrollbar* bar = m_VerticalScrollbar.get()) {
        bar->size =
            m_ContentBounds.size.y > 0
                ? engine::mathf::clamp01((m_ViewBounds.size.y - std::abs(offset.y)) / m_ContentBounds.size.y)
                : 1;
        bar->setValueWithoutNotify(verticalNormalizedPosition());
        bar->updateHandle();
    }
}

// The snapshot serves lateFrame twice: as the start of the drag speed and as the state against
// which changes are detected.
void DrumScroller::UpdatePrevData() {
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : glm::vec2(0);
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

void DrumScroller::notifyChange(glm::vec2 offset) {
    UpdateScrollbars(offset);
    m_OnValueChanged.raise({horizontalNormalizedPosition(), verticalNormalizedPosition()});
    // Taken last, so that if a listener moves the content, that move is part of the snapshot and
    // isn't reported a second time.
    UpdatePrevData();
}

// --- velocity
// -----------------------------------------------------------------------------------------------

void DrumScroller::AddVelocityToBuffer(glm::vec2 v) {
    // The newest speed overwrites the oldest in a ring, and the average of the whole ring becomes
    // the velocity. One jerky frame thus can't decide the throw, and cleared slots count as zero,
    // so a drag's first samples build up gradually.
    m_VelocityBuffer[size_t(m_velocityBufferIndex)] = v;
    m_velocityBufferIndex = (m_velocityBufferIndex + 1) % int(m_VelocityBuffer.size());
    glm::vec2 sum{0};
    for (glm::vec2 entry : m_VelocityBuffer)
        sum += entry;
    m_Velocity = sum / float(m_VelocityBuffer.size());
    swipeVelocity = m_Velocity;
}

void DrumScroller::ClearVelocityBuffer() {
    m_VelocityBuffer.fill(glm::vec2(0));
    m_Velocity = {0, 0};
    swipeVelocity = {0, 0};
}

void DrumScroller::step() {
    // The rate is applied once per step with no time factor: at 0.9 a speed of 1000 becomes 900,
    // then 810.
    m_Velocity *= m_DecelerationRate;
    swipeVelocity *= m_DecelerationRate;
}

// --- pointer
// ------------------------------------------------------------------------------------------------

unsigned DrumScroller::pointerEvents() const {
    return PotentialDrag | Down | Up | BeginDrag | Drag | EndDrag | Scroll;
}

bool DrumScroller::IsActive() const {
    return object().activeInHierarchy() && m_Content;
}

bool DrumScroller::pointerToView(const engine::PointerPtr& p, glm::vec2& local) const {
    engine::Canvas* canvas = engine::Canvas::of(object());
    // False means the pointer has no point on the view's plane, and local is then not to be relied
    // on.
    return viewRect().screenToLocal(p->position, canvas ? canvas->eventCamera() : nullptr, local);
}

// Pins the cursor and the content position from which drag() works out every later position, so
// rounding does not add up over a long drag. It runs on press and again when the drag begins; the
// second pin drops the distance covered in between, which would otherwise show as a jump.
bool DrumScroller::startDrag(const engine::PointerPtr& p) {
    if (p->button != 0 || !IsActive()) return false;
    UpdateBounds();
    if (!pointerToView(p, m_PointerStartLocalCursor)) m_PointerStartLocalCursor = {0, 0};
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
    swipeStart = p->position;
    return true;
}

void DrumScroller::potentialDrag(const engine::PointerPtr&) {
    ClearVelocityBuffer();
}

void DrumScroller::pointerDown(const engine::PointerPtr& p) {
    if (!interactable) return;
    // A press stops content that is still gliding.
    ClearVelocityBuffer();
    startDrag(p);
}

void DrumScroller::pointerUp(const engine::PointerPtr&) {
    // The velocity is left alone, so the averaged drag speed carries on as the glide in
    // integrate().
    m_Dragging = false;
}

void DrumScroller::beginDrag(const engine::PointerPtr& p) {
    if (!interactable) return;
    startDrag(p);
}

void DrumScroller::drag(const engine::PointerPtr& p) {
    if (p->button != 0 || !interactable || !IsActive()) return;
    glm::vec2 local;
    if (!pointerToView(p, local)) return;
    UpdateBounds();
    glm::vec2 anchored = m_Content->anchoredPosition();
    // Computed from the pinned start and not from the last frame; the offset below then pulls the
    // result back to the edge.
    glm::vec2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    glm::vec2 offset = CalculateOffset(position - anchored);
    position += offset;
    if (m_MovementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], m_ViewBounds.size[axis]);
    SetContentAnchoredPosition(position);
}

void DrumScroller::endDrag(const engine::PointerPtr& p) {
    if (p->button == 0) m_Dragging = false;
}

void DrumScroller::scroll(const engine::PointerPtr& p) {
    if (!IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    glm::vec2 delta{p->scrollDelta.x, -p->scrollDelta.y};
    // A scroller with one axis takes the stronger of the two wheel directions, so a plain vertical
    // wheel also moves a horizontal list.
    if (m_Vertical && !m_Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 anchored = m_Content->anchoredPosition();
    glm::vec2 position = anchored + delta * m_ScrollSensitivity;
    // Only clamped content is held at the edge here. Elastic content may run past it and is drawn
    // back by integrate() in the following frames.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

float DrumScroller::RubberDelta(float overStretching, float viewSize) {
    // Grows ever more slowly and stays below the view's size: in a view of 1000, an overstretch of
    // 100 gives about 52 and one of 1000 about 355. The sign follows the overstretch.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           engine::mathf::sign(overStretching);
}

// --- lifecycle
// ----------------------------------------------------------------------------------------------

void DrumScroller::wake() {
    autoScrollMinDist = wakeAutoScrollMinDist;
}

// Adds the listeners that disable() removes, so the two must stay matched or a re-enabled scroller
// would be called twice.
void DrumScroller::enable() {
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.get())
        horizontalListener_ =
            bar->onValueChanged.add(*this, [this](float v) { SetHorizontalNormalizedPosition(v); });
    if (engine::Scrollbar* bar = m_VerticalScrollbar.get())
        verticalListener_ =
            bar->onValueChanged.add(*this, [this](float v) { SetVerticalNormalizedPosition(v); });
    if (engine::Ui* ui = uiOf(world())) layoutListener_ = ui->onLayoutDone.add(*this, [this] { Rebuild(); });
    if (m_AutoscrollOnEnable && m_Content) {
        float width = m_ViewBounds.size.x;
        float x = width == 0 ? throwWithoutViewWidth : throwInViewWidths * width;
        // Set directly on the content, past SetContentAnchoredPosition, so it takes effect even
        // when horizontal scrolling is off.
        m_Content->setAnchoredPosition({x, m_Content->anchoredPosition().y});
    }
    onEnable.raise();
}

void DrumScroller::disable() {
    if (engine::Ui* ui = uiOf(world())) ui->onLayoutDone.remove(layoutListener_);
    if (engine::Scrollbar* bar = m_HorizontalScrollbar.get()) bar->onValueChanged.remove(horizontalListener_);
    if (engine::Scrollbar* bar = m_VerticalScrollbar.get()) bar->onValueChanged.remove(verticalListener_);
    layoutListener_ = horizontalListener_ = verticalListener_ = 0;
    // Makes the first use after enabling again wait for a fresh layout.
    m_HasRebuiltLayout = false;
}

void DrumScroller::runAutoScroll(float dt) {
    // Repeated every frame, so no speed is left to push the content on when the scroll ends.
    ClearVelocityBuffer();
    glm::vec2 centre{m_AutoscrollToCenter ? viewRect().rect().width / 2 : 0, 0};
    // Keeps the target from showing space beyond either end. With a view from -500 to 500 and
    // content 3000 wide, x is held between -2500 and -500. The limits apply before the centring
    // shift is added.
    if (m_AutoscrollSideLimits) {
        if (m_autoScrollPosition.x > m_ViewBounds.min().x) m_autoScrollPosition.x = m_ViewBounds.min().x;
        float leftmost = m_ViewBounds.max().x - m_ContentBounds.size.x;
        if (m_autoScrollPosition.x < leftmost) m_autoScrollPosition.x = leftmost;
    }
    glm::vec2 goal = m_autoScrollPosition + centre;
    if (autoScrollTime < autoScrollDuration) {
        // The share is taken before the time advances, so the first frame does not move.
        float k = engine::mathf::clamp01(autoScrollTime / autoScrollDuration);
        autoScrollTime += dt;
        glm::vec2 current = m_Content->anchoredPosition();
        // The growing share is taken of the distance still left, not of the whole. Over 0.5
        // seconds in frames of 0.1, shares of 0, 0.2 and 0.4 turn 1000 units left into 1000, 800
        // and 480.
        SetContentAnchoredPosition(current + (goal - current) * k);
    } else {
        autoScrollTime = 0;
        SetContentAnchoredPosition(goal);
        // Cleared before the event, so a listener may start the next scroll without having it
        // cancelled here.
        m_autoScrolling = false;
        onScrollTo.raise();
    }
}

void DrumScroller::pullTowardNearestPage(float dt) {
    if (m_children.empty()) return;
    engine::RectTransform& view = viewRect();
    // The same local point is carried to world space through the view and through each page. The
    // page whose point lands nearest to the view's is the one to align.
    glm::vec3 localPoint{view.anchoredPosition(), 0};
    glm::vec3 reference = view.transform().transformPoint(localPoint);
    float nearest = std::numeric_limits<float>::max();
    // Starting at the reference makes the pull zero when every entry is empty.
    glm::vec3 nearestPoint = reference;
    for (size_t i = 0; i < m_children.size(); ++i) {
        engine::RectTransform* page = m_children[i].get();
        if (!page) continue;
        glm::vec3 point = page->transform().transformPoint(localPoint);
        float distance = glm::distance(reference, point);
        // On a tie the earlier page wins.
        if (distance < nearest) {
            nearest = distance;
            nearestPoint = point;
            m_nearestChildIndex = int(i);
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        float k = engine::mathf::inverseLerp(0, swipeSpeedThatCancelsPull, swipeVelocity[axis]);
        // A page 40 units off adds 400 units per second for each second, or 8 in a frame of 0.02
        // seconds. A swipe velocity of 250 leaves three quarters of that.
        m_Velocity[axis] += dt * (reference[axis] - nearestPoint[axis]) * alignmentPull * (1 - k);
    }
}

void DrumScroller::integrate(float dt, glm::vec2 offset) {
    glm::vec2 anchored = m_Content->anchoredPosition();
    glm::vec2 position = anchored;
    for (int axis = 0; axis < 2; ++axis) {
        // While an elastic axis has a gap, the spring alone moves it; inertia takes over once the
        // gap is closed.
        if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
            float speed = m_Velocity[axis];
            position[axis] =
                engine::mathf::smoothDamp(anchored[axis], anchored[axis] + offset[axis], speed, m_Elasticity,
                                          std::numeric_limits<float>::infinity(), dt);
            // smoothDamp changes the speed it is given. Keeping the result lets the spring go on
            // smoothly in the next frame.
            m_Velocity[axis] = speed;
        } else if (m_Inertia) {
            position[axis] += m_Velocity[axis] * dt;
        } else {
            m_Velocity[axis] = 0;
        }
    }
    // Checked after the move, since the glide itself may have passed the edge.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
    SetContentAnchoredPosition(position);
}

void DrumScroller::lateFrame() {
    if (!m_Content) return;
    // Unscaled time keeps the scroller moving when game time is slowed or stopped.
    float dt = time().unscaledDeltaTime;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    glm::vec2 offset = CalculateOffset({0, 0});
    // Auto scroll comes first, so it goes on even while a drag is held.
    if (m_autoScrolling) {
        runAutoScroll(dt);
    } else if (m_Dragging) {
        // A content move of 20 units since the snapshot in a frame of 0.02 seconds enters the
        // buffer as 1000 units per second.
        AddVelocityToBuffer((m_Content->anchoredPosition() - m_PrevPosition) / dt);
    } else {
        if (m_autoAlign) pullTowardNearestPage(dt);
        integrate(dt, offset);
        // integrate() has moved the content, so the offset taken before it no longer fits the
        // scrollbars.
        if (m_MovementType == MovementType::Clamped) offset = CalculateOffset({0, 0});
    }
    glm::vec2 moved = m_Content->anchoredPosition() - m_PrevPosition;
    // Comparing with the snapshot also catches moves made by drag or wheel between frames, and a
    // view or content that changed size without scrolling.
    if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
        glm::dot(moved, moved) >= unchangedDistance2)
        notifyChange(offset);
}

} // namespace zubo
