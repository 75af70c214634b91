#pragma once
// Tweens: move, turn or recolour one thing to a target over some seconds of game time, eased by a curve.
//
//     engine::tweens::moveWorld(tile, slot.transform().position(), 0.25f);
//     engine::tweens::moveLocal(piece, cellCentre, 0.2f).ease(slideCurve).onComplete([this] { slid(); });
//
// A tween starts from the value the thing has when the tween is made and advances once a frame, after the
// frame hooks and routines, by the game's frame time: a paused game (time scale 0) holds it. Its last update
// lands exactly on the target, whatever the curve; then its completion runs, which may start a new tween on
// the same thing or destroy it. A tween of no length lands at its first update.
//
// A tween ends without its completion when what it drives is destroyed (it never touches a dead object), and
// when a newer tween of the same kind takes over the same thing: a position tween, world or local, replaces
// the older one of its object, a turn the older turn, a colour tween the older one of that renderer or
// graphic. It goes on while its object is inactive. Dropping the handle does not stop it.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>

namespace engine {

class Curve;
class Graphic;
class Object;
class Renderer;

namespace tweens {

struct TweenState;

/// A handle to one tween; copies share it.
class Tween {
public:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    /// Replaces the default easing (3t^2 - 2t^3): maps the share of the time gone, 0..1, to the share of the
    /// way; it may overshoot on the way. The tween keeps its own copy.
    Tween& ease(const Curve& curve);
    /// Runs once, after the update that lands on the target.
    Tween& onComplete(std::function<void()> done);
    /// True until it lands, is replaced or loses what it drives.
    bool running() const;

private:
    std::shared_ptr<TweenState> state_;
};

/// Moves the object's world position to `target`.
Tween moveWorld(Object& object, glm::vec3 target, float seconds);
/// Moves the object's position in its parent's space to `target`.
Tween moveLocal(Object& object, glm::vec3 target, float seconds);
/// Turns the object's world angle about z to `degrees`, the shorter way round.
Tween rotateZ(Object& object, float degrees, float seconds);
/// Changes the colour a renderer multiplies into what it draws (sprites, pictures, meshes).
Tween colour(Renderer& renderer, glm::vec4 target, float seconds);
/// Changes an interface graphic's colour (images, text).
Tween colour(Graphic& graphic, glm::vec4 target, float seconds);

} // namespace tweens
} // namespace engine
