#pragma once
// The axis and sense of a slider or scrollbar direction, and the point of a track under a pointer.

#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace engine {

inline int slideAxis(SlideDirection d) {
    return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1;
}

inline bool slideReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

/// Where a pointer lies along a track, 0..1 from the track's start (not clamped); false when it misses the
/// track's plane.
inline bool trackPosition(const RectTransform& track, const PointerPtr& p, int axis, float& out) {
    Canvas* canvas = Canvas::of(track.object());
    glm::vec2 local;
    if (!track.screenToLocal(p->position, canvas ? canvas->eventCamera() : nullptr, local)) return false;
    Rect r = track.rect();
    if (r.size()[axis] <= 0) return false;
    out = (local[axis] - r.min()[axis]) / r.size()[axis];
    return true;
}

/// The rectangle a handle or fill moves in: its parent's.
inline RectTransform* trackOf(const Ref<RectTransform>& part) {
    if (!part || !part->object().parent()) return nullptr;
    return part->object().parent()->component<RectTransform>();
}

} // namespace engine
