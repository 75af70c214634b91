/*
 * Moves a content rectangle under a view in answer to drags, the wheel, scrollbars and its own
 * momentum. Pointer handlers place the content or change the drag state; lateFrame then springs or
 * glides it, measures the drag speed, and refreshes the bars and raises onValueChanged once the
 * bounds have changed. The geometry rests on two helpers: bounds measures view and content in the
 * view's local space, and offsetFor gives the shift that brings the content back to the view's
 * edges. Those shifts are added straight to the content's anchored position, so both count as the
 * same units.
 */
#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

#include <cmath>
#include <limits>

namespace engine {

ENGINE_TYPE(ScrollRect, engine::Component) {
    type.field("content", &ScrollRect::content);
    type.field("viewport", &ScrollRect::viewport);
    type.field("horizontal", &ScrollRect::horizontal);
    type.field("vertical", &ScrollRect::vertical);
    type.field("movementType", &ScrollRect::movementType);
    type.field("elasticity", &ScrollRect::elasticity);
    type.field("inertia", &ScrollRect::inertia);
    type.field("decelerationRate", &ScrollRect::decelerationRate);
    type.field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    type.field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    type.field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    type.field("velocity", &ScrollRect::velocity);
    type.field("onValueChanged", &ScrollRect::onValueChanged);
    type.operation("setHorizontalNormalizedPosition", &ScrollRect::setHorizontalNormalizedPosition);
    type.operation("setVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition);
    type.operation("stopMovement", &ScrollRect::stopMovement);
}

namespace {

/// Speeds below this (canvas units a second) count as stopped.
constexpr float restingSpeed = 1;
/// How quickly the remembered drag speed follows the pointer, per second.
constexpr float dragVelocityFollow = 10;

/// How far content dragged `overStretch` past its edge shows as moved: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
    // An empty view would divide by zero. The result keeps the sign of the stretch and approaches
    // viewSize without passing it: in a view of 100, a stretch of 100 shows as about 35, since 1 -
    // 1 / 1.55 is 0.355.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * mathf::sign(overStretch);
}

// Goes through world corners so that nesting, scale and rotation between the two rectangles are
// included; a rotated one yields its enclosing box. The extremes start inverted so that the first
// corner replaces both.
Rect boundsIn(const RectTransform& space, const RectTransform& r) {
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (glm::vec3 corner : r.worldCorners()) {
        glm::vec2 p(space.transform().inverseTransformPoint(corner));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

// Callers use the reference unchecked, so a scroller without either rectangle ends in an exception
// here.
RectTransform& ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return *v;
    if (auto* own = component<RectTransform>()) return *own;
    throw MissingReference(describe() + " has no viewport and no RectTransform");
}

// Content smaller than the view is padded to the view's size, so that the other methods see
// nothing hidden. The pivot decides where the padding goes, and so where small content settles.
// With a view of 0..100 and content of 0..60 the excess is 40: a pivot of 0 gives 0..100, already
// in place, while 0.5 gives -20..80, for which offsetFor answers 20 and centres the content at
// 20..80.
void ScrollRect::bounds(Rect& view, Rect& contentBounds) const {
    RectTransform& space = viewRect();
    view = space.rect();
    contentBounds = content ? boundsIn(space, *content) : view;
    glm::vec2 pivot = content ? content->pivot() : glm::vec2(0.5f);
    for (int axis = 0; axis < 2; ++axis) {
        float excess = view.size()[axis] - contentBounds.size()[axis];
        if (excess <= 0) continue;
        if (axis == 0) {
            contentBounds.x -= excess * pivot.x;
            contentBounds.width = view.width;
        } else {
            contentBounds.y -= excess * pivot.y;
            contentBounds.height = view.height;
        }
    }
}

// Tests the content as if it had already moved by `delta`, and returns the correction to add on
// top. With a view of 0..100 and content of 0..300, a delta of 20 opens a gap at the left and
// gives -20. Because bounds pads small content, an axis has a gap at one edge at most, apart from
// rounding.
glm::vec2 ScrollRect::offsetFor(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, c;
    bounds(view, c);
    glm::vec2 low = c.min() + delta, high = c.max() + delta;
    if (horizontal) {
        if (low.x > view.x)
            offset.x = view.x - low.x;
        else if (high.x < view.max().x)
            offset.x = view.max().x - high.x;
    }
    if (vertical) {
        if (high.y < view.max().y)
            offset.y = view.max().y - high.y;
        else if (low.y > view.y)
            offset.y = view.y - low.y;
    }
    return offset;
}

// An axis that is switched off keeps its present position, whatever the caller computed for it.
void ScrollRect::setContentPosition(glm::vec2 position) {
    if (!content) return;
    glm::vec2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) content->setAnchoredPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect view, c;
    bounds(view, c);
    glm::vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = c.size()[axis] - view.size()[axis];
        float fromStart = view.min()[axis] - c.min()[axis];
        // With next to nothing hidden the ratio would blow up, so the answer falls to one end.
        out[axis] = hidden > 0.001f ? fromStart / hidden : (fromStart > 0.001f ? 1.0f : 0.0f);
    }
    return out;
}

// The inverse of normalizedPosition along one axis. With a view of 0..100 and 200 units hidden,
// 0.25 puts the content's low edge at -50. It writes the anchored position directly, so the
// `horizontal` and `vertical` switches do not hold it back.
void ScrollRect::setNormalizedAlong(int axis, float value) {
    if (!content) return;
    Rect view, c;
    bounds(view, c);
    float hidden = c.size()[axis] - view.size()[axis];
    float shift = view.min()[axis] - value * hidden - c.min()[axis];
    if (std::abs(shift) <= 0.01f) return;
    glm::vec2 p = content->anchoredPosition();
    p[axis] += shift;
    content->setAnchoredPosition(p);
    // Leftover momentum would carry the content away from the place just set.
    velocity[axis] = 0;
}

void ScrollRect::setNormalizedPosition(glm::vec2 p) {
    setNormalizedAlong(0, p.x);
    setNormalizedAlong(1, p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
    setNormalizedAlong(0, v);
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    setNormalizedAlong(1, v);
}

unsigned ScrollRect::pointerEvents() const {
    return PotentialDrag | BeginDrag | Drag | EndDrag | Scroll;
}

void ScrollRect::potentialDrag(const PointerPtr& p) {
    // A finger on moving content stops it.
    if (p->button == 0) velocity = {0, 0};
}

// Records where pointer and content started. Each drag works from this pair instead of adding up
// steps, so corrections at the edges do not pile up and the content stays under the pointer when
// it comes back. dragging_ is set last: if the ray misses the view, drag ignores the gesture.
void ScrollRect::beginDrag(const PointerPtr& p) {
    if (p->button != 0 || !activeAndEnabled() || !content) return;
    Canvas* canvas = Canvas::of(object());
    if (!viewRect().screenToLocal(p->position, canvas ? canvas->eventCamera() : nullptr, dragStartLocal_))
        return;
    dragStartContent_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::drag(const PointerPtr& p) {
    if (!dragging_ || p->button != 0 || !activeAndEnabled() || !content) return;
    Canvas* canvas = Canvas::of(object());
    glm::vec2 local;
    if (!viewRect().screenToLocal(p->position, canvas ? canvas->eventCamera() : nullptr, local)) return;
    glm::vec2 position = dragStartContent_ + (local - dragStartLocal_);
    // The bounds are read where the content is now, so the wanted position is passed as a
    // difference from there.
    glm::vec2 offset = offsetFor(position - content->anchoredPosition());
    position += offset;
    // The position now sits at the edge. The offset points back inwards, so subtracting its damped
    // form lets the content out again by less than the pointer moved: 100 past the edge of a 100
    // wide view shows as about 35.
    if (movementType == MovementType::Elastic) {
        glm::vec2 viewSize = viewRect().rect().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= rubberDelta(offset[axis], viewSize[axis]);
    }
    setContentPosition(position);
}

// The velocity gathered in lateFrame stays, and becomes the throw.
void ScrollRect::endDrag(const PointerPtr& p) {
    if (p->button == 0) dragging_ = false;
}

void ScrollRect::scroll(const PointerPtr& p) {
    if (!activeAndEnabled() || !content) return;
    // A wheel turned away from the player shows what lies above: the content moves down.
    glm::vec2 delta{p->scrollDelta.x, -p->scrollDelta.y};
    // A scroller with one axis takes the stronger wheel component for it, so a sideways wheel also
    // moves a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    glm::vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; lateFrame springs it back.
    if (movementType == MovementType::Clamped) position += offsetFor(position - content->anchoredPosition());
    setContentPosition(position);
}

void ScrollRect::enable() {
    if (Scrollbar* h = horizontalScrollbar.get())
        horizontalListener_ = h->onValueChanged.add(*this, [this](float v) { setNormalizedAlong(0, v); });
    if (Scrollbar* v = verticalScrollbar.get())
        verticalListener_ =
            v->onValueChanged.add(*this, [this](float value) { setNormalizedAlong(1, value); });
    // Makes the first lateFrame fill in the bars without reporting a change.
    hasPrev_ = false;
}

// Drops the drag and the momentum too, so that neither resumes when the component is enabled
// again.
void ScrollRect::disable() {
    if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.remove(horizontalListener_);
    if (Scrollbar* v = verticalScrollbar.get()) v->onValueChanged.remove(verticalListener_);
    horizontalListener_ = verticalListener_ = 0;
    dragging_ = false;
    velocity = {0, 0};
}

void ScrollRect::updateScrollbars() {
    Rect view, c;
    bounds(view, c);
    glm::vec2 position = normalizedPosition();
    Ref<Scrollbar>* bars[2] = {&horizontalScrollbar, &verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* bar = bars[axis]->get()) {
            float contentSize = c.size()[axis];
            bar->size = contentSize > 0 ? mathf::clamp01(view.size()[axis] / contentSize) : 1;
            // The quiet setter breaks the circle in which a bar would call setNormalizedAlong for
            // a position that came from the content. The size is set first because the handle's
            // place depends on it.
            bar->setValueWithoutNotify(position[axis]);
            bar->updateHandle();
        }
}

void ScrollRect::lateFrame() {
    if (!content) return;
    float dt = time().unscaledDeltaTime;
    glm::vec2 offset = offsetFor({0, 0});
    if (!dragging_ && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                // Spring back to the edge.
                float speed = velocity[axis];
                // The target is the present position plus the offset, which is the edge itself.
                // The speed passes through velocity from frame to frame, so a throw that
                // overshoots runs smoothly into the spring.
                position[axis] = mathf::smoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity, std::numeric_limits<float>::infinity(), dt);
                velocity[axis] = std::abs(speed) < restingSpeed ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed left after a second, independent of the frame
                // rate: at 0.1, a speed of 1000 falls to 100 in one second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < restingSpeed) velocity[axis] = 0;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += offsetFor(position - content->anchoredPosition());
        setContentPosition(position);
    }
    // Blends the measured speed in gradually, a fifth of the difference at a dt of 0.02, so one
    // uneven frame before release does not decide the throw.
    if (dragging_ && inertia && dt > 0) {
        glm::vec2 moved = (content->anchoredPosition() - prevPosition_) / dt;
        velocity = mathf::lerp(velocity, moved, dt * dragVelocityFollow);
    }
    // Measured again because the content may have moved above. Comparing rectangles also catches a
    // resized view or content.
    Rect view, c;
    bounds(view, c);
    if (!hasPrev_ || !(view == prevView_) || !(c == prevContent_)) {
        updateScrollbars();
        if (hasPrev_) onValueChanged.raise(normalizedPosition());
        prevView_ = view;
        prevContent_ = c;
        hasPrev_ = true;
    }
    // Stored outside drags too, so that the first frame of a drag measures that frame's movement
    // alone.
    prevPosition_ = content->anchoredPosition();
}

} // namespace engine
