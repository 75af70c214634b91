/*
 * Turns each frame's mouse and touch state into pointer events and navigation calls. beginFrame
 * handles the mouse, then the fingers, then navigation. Each pointer follows the same path: a
 * raycast, moveTo to refresh its record, hover for enter and exit, then press, dragStep and
 * release as its buttons or touch phase ask. Listeners run in the middle of these steps and see
 * the same live record the steps work on. The selection is separate state, changed through
 * setSelected and read by navigate.
 */
#include "engine/input/pointer_events.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/navigator.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <limits>
#include <map>

namespace engine {
namespace {

/// Mouse buttons are pointers -1 (left), -2 (right) and -3 (middle).
constexpr int mousePointerId(int button) {
    // The sign matters beyond uniqueness: fingers() spares negative ids from its sweep, and the
    // finger signals are raised for ids of -1 and up.
    return -1 - button;
}
/// A second press on the same object within this long counts as a double click.
constexpr double doubleClickSeconds = 0.3;

/// When the view a result was found in is drawn: cameras in depth order, then the overlay canvases (no
/// camera) over everything.
float drawnAt(const RaycastResult& r) {
    const Camera* c = r.camera.get();
    return c ? c->depth : std::numeric_limits<float>::infinity();
}

/// Best first: higher priority; then what is drawn later, so an overlay dialog takes the tap before a
/// camera's canvas of any sorting order; then sorting layer, sorting order and depth; then nearer; then
/// earlier raycaster.
bool ranksAbove(const RaycastResult& a, int priorityA, const RaycastResult& b, int priorityB) {
    if (priorityA != priorityB) return priorityA > priorityB;
    // Only different cameras with different depths are decided here; two cameras at the same depth
    // fall through to the sorting layer. An overlay of sorting order 0 beats a canvas of order 100
    // on a camera of depth 5, since infinity is above 5.
    if (a.camera.get() != b.camera.get() && drawnAt(a) != drawnAt(b)) return drawnAt(a) > drawnAt(b);
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.module < b.module;
}

// Each hook call has its own try block, so a listener that throws is logged and the others still
// run. The cast to Component gives the enabled state and the name for the log.
void callSelectListeners(Object* o, void (SelectListener::*hook)()) {
    if (!o) return;
    for (SelectListener* l : o->components<SelectListener>()) {
        auto* c = dynamic_cast<Component*>(l);
        if (!c || !c->activeAndEnabled()) continue;
        try {
            (l->*hook)();
        } catch (const std::exception& e) {
            log::error("{}: selection: {}", c->describe(), e.what());
        }
    }
}

} // namespace

struct PointerEvents::Impl {
    PointerEvents& self;
    World& world;

    struct Pointer {
        PointerPtr record;
        bool held = false; ///< the press was delivered and the release not yet
        double pressTime = 0;
        Ref<Object> lastPressed;          ///< for counting clicks
        std::vector<Ref<Object>> hovered; ///< the object under the pointer and its ancestors
    };
    std::map<int, Pointer> pointers;
    std::vector<Ref<Raycaster>> raycasters;
    // Set once the reported position differs from (0, 0) or a button or the wheel is used, and not
    // cleared again. Until then mouse() creates no pointer and hovers nothing.
    bool mouseSeen = false;
    glm::vec2 lastMouse{0};
    std::shared_ptr<CustomMouseInputSource> custom;
    // Last frame's buttons of the custom source, from which readMouse derives its down and up
    // edges.
    bool customHeld[3] = {false, false, false};
    Navigator navigator;
    bool selecting = false;

    Impl(PointerEvents& pe, World& w) : self(pe), world(w) {}

    double now() const { return world.time().unscaledTime; }

    // The record is made on first use and stays the same object until the pointer is erased, so
    // holders of a PointerPtr see it change. References into a std::map survive insertions, which
    // lets mouse() keep `left` while it adds the other buttons.
    Pointer& pointer(int id, int button) {
        auto [it, added] = pointers.try_emplace(id);
        if (added) {
            it->second.record = std::make_shared<PointerEvent>();
            it->second.record->pointerId = id;
            it->second.record->button = button;
        }
        return it->second;
    }

    // Call this once per pointer and frame: delta is measured from the stored position, so a
    // second call with the same position would zero it and dragStep would report no movement.
    void moveTo(Pointer& p, glm::vec2 position, const RaycastResult* hit) {
        PointerEvent& r = *p.record;
        r.delta = position - r.position;
        r.position = position;
        r.camera = hit ? hit->camera : Ref<Camera>();
        r.worldPosition = hit ? hit->worldPosition : glm::vec3(0);
    }

    // Hover ------------------------------------------------------------------------------------------

    /// Exits what the pointer left and enters what it came over, the object and each ancestor that
    /// changed; shared ancestors get neither.
    void hover(Pointer& p, Object* over) {
        // The chain runs from the object up to its root. Going from a/b/c to a/b/d exits c and
        // enters d, while a and b hear nothing. Where several objects change, children are told
        // before their parents, and exits come before enters.
        std::vector<Ref<Object>> now;
        for (Object* o = over; o; o = o->parent())
            now.emplace_back(o);
        auto contains = [](const std::vector<Ref<Object>>& list, Object* o) {
            return std::any_of(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.get() == o; });
        };
        std::vector<Ref<Object>> before = std::move(p.hovered);
        // The new chain and `entered` are in place before the first call, so a listener reading
        // the record during Exit already finds the new object.
        p.hovered = now;
        p.record->entered.reset(over);
        for (auto& old : before)
            if (Object* o = old.get(); o && !contains(now, o))
                deliverPointerEvent(*o, PointerListener::Exit, p.record);
        for (auto& fresh : now)
            if (Object* o = fresh.get(); o && !contains(before, o))
                deliverPointerEvent(*o, PointerListener::Enter, p.record);
    }

    // Press, drag and release --------------------------------------------------------------------------

    void press(Pointer& p, Object* over) {
        PointerEvent& r = *p.record;
        r.pressPosition = r.position;
        r.pressCamera = r.camera;
        r.eligibleForClick = true;
        r.isDragging = false;
        r.used = false;
        r.primaryHeld = r.button == 0;
        p.held = true;
        p.pressTime = now();

        // A Down handler owns the press first, then a Click handler, then an Up handler. An object
        // that listens only for Click must still become `pressed`, because release compares
        // against it.
        Object* downTarget = pointerHandler(over, PointerListener::Down);
        Object* pressed = downTarget ? downTarget : pointerHandler(over, PointerListener::Click);
        if (!pressed) pressed = pointerHandler(over, PointerListener::Up);
        // The gap runs from press to press: presses on one object at 1.0, 1.2 and 1.6 seconds
        // count 1, 2 and 1, since the last gap of 0.4 is past the limit.
        if (pressed && p.lastPressed.get() == pressed && now() - r.clickTime < doubleClickSeconds)
            ++r.clickCount;
        else
            r.clickCount = 1;
        r.clickTime = now();
        p.lastPressed.reset(pressed);
        r.pressed.reset(pressed);
        // Searched from the object under the pointer, not from `pressed`, so a scroller around a
        // button can take the drag although the button took the press.
        r.dragging.reset(pointerHandler(over, PointerListener::Drag));
        // A copy, because a listener called below may change the record's field; PotentialDrag
        // still goes to the target found here.
        Ref<Object> dragTarget = r.dragging;

        // Raised even with nothing under the pointer. The right and middle buttons, -2 and -3, are
        // left out.
        if (r.pointerId >= -1) self.onFingerDown.raise(r.pointerId, r.position);
        if (downTarget) deliverPointerEvent(*downTarget, PointerListener::Down, p.record);
        if (Object* d = dragTarget.get()) deliverPointerEvent(*d, PointerListener::PotentialDrag, p.record);
    }

    /// Begins the drag once the pointer is far enough from the press, then reports each movement.
    void dragStep(Pointer& p) {
        PointerEvent& r = *p.record;
        Object* target = r.dragging.get();
        if (!target) return;
        bool began = false;
        if (!r.isDragging) {
            glm::vec2 moved = r.position - r.pressPosition;
            float threshold = float(self.dragThreshold);
            // Compared as squares, which avoids a root. With a threshold of 10, a move of (6, 8)
            // gives 100 and begins the drag, while (6, 7) gives 85 and waits.
            if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
            r.isDragging = true;
            r.eligibleForClick = false;
            began = true;
            deliverPointerEvent(*target, PointerListener::BeginDrag, p.record);
            // A drag taken by an enclosing scroller lets go of the button that took the press.
            if (Object* pressed = r.pressed.get(); pressed && pressed != target) {
                // The pressed object gets its Up now, and clearing `pressed` keeps release from
                // sending a second one. If it is itself the drag target, it stays pressed until
                // the release.
                deliverPointerEvent(*pressed, PointerListener::Up, p.record);
                r.pressed.reset();
            }
        }
        // Read again from the record, since the BeginDrag listener may have cleared or destroyed
        // the target. `began` sends the first Drag in the same frame even without movement, as a
        // threshold of 0 allows.
        if (Object* d = r.dragging.get(); d && (began || r.delta != glm::vec2(0)))
            deliverPointerEvent(*d, PointerListener::Drag, p.record);
    }

    void release(Pointer& p, Object* over, bool mayClick) {
        PointerEvent& r = *p.record;
        p.held = false;
        r.primaryHeld = false;
        // Targets and conditions are fixed before the first call, so what a listener does to the
        // record or the scene does not change which events this release owes.
        Ref<Object> pressed = r.pressed, dragging = r.dragging;
        bool wasDragging = r.isDragging;
        // The click handler found under the pointer now must be the object that took the press.
        // Letting go over a button's child label still clicks, since the search climbs to the
        // button; letting go over another button does not.
        bool clicks = mayClick && r.eligibleForClick && pressed &&
                      pointerHandler(over, PointerListener::Click) == pressed.get();
        Ref<Object> dropTarget(wasDragging ? pointerHandler(over, PointerListener::Drop) : nullptr);
        float heldSeconds = float(now() - p.pressTime);

        if (Object* o = pressed.get()) deliverPointerEvent(*o, PointerListener::Up, p.record);
        if (Object* o = pressed.get(); o && clicks) deliverPointerEvent(*o, PointerListener::Click, p.record);
        if (Object* o = dropTarget.get()) deliverPointerEvent(*o, PointerListener::Drop, p.record);
        if (Object* o = dragging.get(); o && wasDragging)
            deliverPointerEvent(*o, PointerListener::EndDrag, p.record);

        // Cleared after the deliveries, so listeners for Up, Drop and EndDrag can still read these
        // fields.
        r.pressed.reset();
        r.dragging.reset();
        r.isDragging = false;
        r.eligibleForClick = false;
        if (r.pointerId >= -1) self.onFingerUp.raise(r.pointerId, r.position, heldSeconds);
    }

    /// One button's edges this frame, in the order they can have happened.
    void buttonFrame(Pointer& p, Object* over, bool wentDown, bool wentUp, bool heldNow) {
        if (p.held && wentUp) { // released (and perhaps pressed again) since the last frame
            dragStep(p);
            release(p, over, true);
        }
        // A tap shorter than a frame arrives with wentDown set and heldNow false: it is pressed
        // here and released below, so its click is not lost. After a release and a new press
        // within one frame, heldNow is true and the new press stays.
        if (wentDown && !p.held) press(p, over);
        if (p.held) {
            dragStep(p);
            if (!heldNow) release(p, over, true);
        }
    }

    // The devices ------------------------------------------------------------------------------------

    /// One frame of the mouse pointers: from the mouse, or from the custom source while it is active.
    struct MouseFrame {
        glm::vec2 position{0};
        bool down[3]{}, up[3]{}, held[3]{};
        glm::vec2 wheel{0};
        // readMouse leaves this true for the custom source, so its cursor hovers whatever
        // mousePresent says.
        bool present = true;
    };

    MouseFrame readMouse(Input& in) {
        MouseFrame f;
        if (custom && custom->active()) {
            f.position = custom->position();
            for (int b = 0; b < 3; ++b) {
                bool now = custom->buttonHeld(b);
                // The source reports only held states, so edges come from comparison: up last
                // frame and held now is a down, the reverse an up.
                f.down[b] = now && !customHeld[b];
                f.up[b] = !now && customHeld[b];
                f.held[b] = now;
                customHeld[b] = now;
            }
            return f;
        }
        // A source that stops being active lets go of what it held.
        for (int b = 0; b < 3; ++b) {
            f.up[b] = customHeld[b];
            customHeld[b] = false;
        }
        f.position = in.mousePosition();
        for (int b = 0; b < 3; ++b) {
            f.down[b] = in.mouseDown(b);
            // Combined with the earlier value, so the mouse does not overwrite a release still
            // owed for the custom source.
            f.up[b] = f.up[b] || in.mouseUp(b);
            f.held[b] = in.mouseHeld(b);
        }
        f.wheel = in.mouseWheel();
        f.present = in.mousePresent();
        return f;
    }

    void mouse(Input& in) {
        MouseFrame f = readMouse(in);
        glm::vec2 position = f.position;
        bool anyButton = false;
        for (int b = 0; b < 3; ++b)
            anyButton |= f.down[b] || f.held[b];
        mouseSeen |= position != lastMouse || anyButton || f.wheel != glm::vec2(0);
        lastMouse = position;
        if (!mouseSeen) return;

        std::vector<RaycastResult> hits = self.raycastAll(position);
        const RaycastResult* top = hits.empty() ? nullptr : &hits.front();
        Object* over = top ? top->object.get() : nullptr;

        Pointer& left = pointer(mousePointerId(0), 0);
        moveTo(left, position, top);
        // A mouse that is not present leaves what it hovered, but a held left button keeps its
        // hover until the release.
        if (f.present || left.held)
            hover(left, over);
        else
            hover(left, nullptr);
        for (int b = 0; b < 3; ++b) {
            Pointer& p = pointer(mousePointerId(b), b);
            // Only the left pointer sends enter and exit; the others copy `entered` from it. It
            // was already moved above, and moving it again would zero its delta.
            if (b > 0) {
                moveTo(p, position, top);
                p.record->entered = left.record->entered;
            }
            buttonFrame(p, over, f.down[b], f.up[b], f.held[b]);
        }

        // Written each frame, zero included, so the record does not keep an old wheel movement.
        left.record->scrollDelta = f.wheel;
        if (f.wheel != glm::vec2(0))
            if (Object* target = pointerHandler(over, PointerListener::Scroll))
                deliverPointerEvent(*target, PointerListener::Scroll, left.record);
    }

    void finger(const Touch& t) {
        bool fresh = !pointers.count(t.id);
        Pointer& p = pointer(t.id, 0);
        // Without this, a new finger's first delta would be its distance from (0, 0).
        if (fresh) p.record->position = t.position;

        std::vector<RaycastResult> hits = self.raycastAll(t.position);
        const RaycastResult* top = hits.empty() ? nullptr : &hits.front();
        Object* over = top ? top->object.get() : nullptr;
        moveTo(p, t.position, top);
        hover(p, over);

        bool lifted = t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Cancelled;
        // An unheld finger is a new one, as lifting erases it. It is pressed even if it has
        // already ended, so a tap that begins and ends between frames still clicks.
        if (!p.held) press(p, over);
        dragStep(p);
        if (lifted) {
            // A cancelled finger cannot click, but its press and drag are still closed with Up and
            // EndDrag.
            release(p, over, t.phase == Touch::Phase::Ended);
            hover(p, nullptr); // a lifted finger is over nothing
            // `p` refers into the map and must not be used after this.
            pointers.erase(t.id);
        }
    }

    void fingers(Input& in) {
        // Fingers that vanished without an end (focus loss handled by Input ends them; this is a safety net).
        for (auto it = pointers.begin(); it != pointers.end();) {
            int id = it->first;
            bool present = id < 0 || std::any_of(in.touches().begin(), in.touches().end(),
                                                 [&](const Touch& t) { return t.id == id; });
            if (present) {
                ++it;
                continue;
            }
            // With no object under it and no click allowed, this sends Up and EndDrag but neither
            // Click nor Drop.
            if (it->second.held) release(it->second, nullptr, false);
            hover(it->second, nullptr);
            it = pointers.erase(it);
        }
        // Copied: listeners may touch the input module.
        std::vector<Touch> touches = in.touches();
        for (const Touch& t : touches)
            finger(t);
    }

    void navigate(Input& in) {
        glm::ivec2 move = navigator.update(in, float(now()));
        bool submit = in.hasAction("Submit") && in.down("Submit");
        if (move == glm::ivec2(0) && !submit) return;
        Object* selected = self.selected();
        if (!selected) {
            // The first press with nothing selected picks the first selected object.
            if (Object* first = self.firstSelected()) self.setSelected(first);
            // This press is spent on selecting: it neither submits nor moves.
            return;
        }
        if (submit) callSelectListeners(selected, &SelectListener::submit);
        // A submit hook may have changed or cleared the selection, so it is read again and the
        // move goes to the current object.
        if (move != glm::ivec2(0) && self.selected())
            for (SelectListener* l : self.selected()->components<SelectListener>()) {
                auto* c = dynamic_cast<Component*>(l);
                if (!c || !c->activeAndEnabled()) continue;
                try {
                    // The first component to return true ends the search; one that throws counts
                    // as not having handled the move.
                    if (l->move(move)) break;
                } catch (const std::exception& e) {
                    log::error("{}: navigation: {}", c->describe(), e.what());
                }
            }
    }
};

PointerEvents::PointerEvents(World& world) : impl_(std::make_unique<Impl>(*this, world)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
PointerEvents::~PointerEvents() = default;

PointerPtr PointerEvents::pointer(int id) const {
    auto it = impl_->pointers.find(id);
    return it == impl_->pointers.end() ? nullptr : it->second.record;
}

std::vector<PointerPtr> PointerEvents::activePointers() const {
    std::vector<PointerPtr> out;
    for (auto& [id, p] : impl_->pointers)
        out.push_back(p.record);
    return out;
}

std::vector<RaycastResult> PointerEvents::raycastAll(glm::vec2 screen) const {
    struct Ranked {
        RaycastResult result;
        int priority;
    };
    std::vector<Ranked> ranked;
    std::vector<RaycastResult> found;
    auto raycasters = impl_->raycasters; // a raycast may enable or disable raycasters
    for (size_t i = 0; i < raycasters.size(); ++i) {
        Raycaster* r = raycasters[i].get();
        if (!r || !r->activeAndEnabled()) continue;
        found.clear();
        try {
            r->raycast(screen, found);
        } catch (const std::exception& e) {
            log::error("{}: raycast: {}", r->describe(), e.what());
            // Skips everything this raycaster found, including hits appended before it threw; the
            // other raycasters still count.
            continue;
        }
        int priority = r->priority();
        for (auto& hit : found) {
            if (!hit.object) continue;
            hit.module = int(i);
            ranked.push_back({hit, priority});
        }
    }
    // Full ties keep the order in which hits were collected, so hits from one raycaster stay as it
    // appended them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return ranksAbove(a.result, a.priority, b.result, b.priority);
    });
    std::vector<RaycastResult> out;
    out.reserve(ranked.size());
    for (auto& r : ranked)
        out.push_back(std::move(r.result));
    return out;
}

bool PointerEvents::pointerOverObject(int pointerId) const {
    PointerPtr p = pointer(pointerId);
    return p && p->entered;
}

void PointerEvents::setSelected(Object* object) {
    if (selected_.get() == object) return;
    // Selecting the current object again returned above, so only a real change made from inside a
    // hook is refused here.
    if (impl_->selecting) {
        log::warning("{} was selected while the selection was changing; it stays {}",
                     object ? object->path() : "nothing", selected_ ? selected_->path() : "nothing");
        return;
    }
    impl_->selecting = true;
    // Deselect runs while selected() still gives the old object, and select runs once it gives the
    // new one. A null object only deselects.
    callSelectListeners(selected_.get(), &SelectListener::deselect);
    selected_.reset(object);
    callSelectListeners(object, &SelectListener::select);
    impl_->selecting = false;
}

void PointerEvents::send(Object& target, unsigned event, const PointerPtr& p) {
    // Each bit gets its own search, lowest first, so Down | Drag may reach a button and the
    // scroller around it. Scroll must stay the highest bit, because the loop ends there.
    for (unsigned bit = 1; bit <= PointerListener::Scroll; bit <<= 1)
        if (event & bit)
            if (Object* o = pointerHandler(&target, bit)) deliverPointerEvent(*o, bit, p);
}

void PointerEvents::beginFrame() {
    Input* in = impl_->world.findModule<Input>();
    if (!in) return;
    std::erase_if(impl_->raycasters, [](const Ref<Raycaster>& r) { return !r; });
    // Navigation comes last, so it acts on a selection made by this frame's pointer events.
    impl_->mouse(*in);
    impl_->fingers(*in);
    if (sendNavigationEvents) impl_->navigate(*in);
}

void PointerEvents::setCustomMouseSource(std::shared_ptr<CustomMouseInputSource> source) {
    // customHeld is kept across the change, so the next readMouse releases a button the former
    // source held unless the new active source holds it too.
    impl_->custom = std::move(source);
}

CustomMouseInputSource* PointerEvents::customMouseSource() const {
    return impl_->custom.get();
}

void PointerEvents::registerRaycaster(Raycaster& r) {
    // A second entry for the same raycaster would report its hits twice. Order in this list is
    // also the last tie-break in ranking.
    for (auto& existing : impl_->raycasters)
        if (existing.get() == &r) return;
    impl_->raycasters.emplace_back(&r);
}

void PointerEvents::unregisterRaycaster(Raycaster& r) {
    std::erase_if(impl_->raycasters, [&](const Ref<Raycaster>& x) { return !x || x.get() == &r; });
}

void Raycaster::enable() {
    if (auto* events = world().findModule<PointerEvents>()) events->registerRaycaster(*this);
}

void Raycaster::disable() {
    if (auto* events = world().findModule<PointerEvents>()) events->unregisterRaycaster(*this);
}

ENGINE_TYPE(Raycaster, Component) {}

} // namespace engine
