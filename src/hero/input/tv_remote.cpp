#include "hero/input/tv_remote.h"

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

namespace zubo {

namespace {

engine::Global<std::shared_ptr<TvRemote>> chosen;

/// A full push of the stand-in reaches the farthest the pointer may be pushed from its selection: four
/// times 0.2 screen heights, because the pointer follows a quarter of the finger's travel.
constexpr float surfaceReachInScreenHeights = 0.8f;
/// Seconds the stand-in's finger takes from the centre to the edge of the surface: a tap shorter than a
/// flick may last leans the pointer too little to reselect, so it is read as a flick alone, while a longer
/// hold leans it over to the next object.
constexpr float fingerTravelSeconds = 0.6f;

} // namespace

TvRemote& TvRemote::current() {
    if (!chosen.get()) {
        if (engine::world().host().platform() == engine::Platform::AppleTV)
            chosen = std::shared_ptr<TvRemote>(std::make_shared<TvRemoteStandIn>());
        else
            chosen = std::shared_ptr<TvRemote>(std::make_shared<ScreenTouchRemote>());
    }
    return *chosen.get();
}

void TvRemote::use(std::shared_ptr<TvRemote> remote) {
    chosen = std::move(remote);
}

TvRemoteTouch ScreenTouchRemote::read() {
    const engine::Input& input = engine::input();
    if (input.touchCount() == 0) return {};
    const engine::Touch& first = input.touches().front();
    return {true, first.position, first.delta};
}

TvRemoteTouch TvRemoteStandIn::read() {
    const engine::Input& input = engine::input();
    glm::vec2 push = input.axis2D(SurfaceHorizontal, SurfaceVertical);
    // Two keys at once reach no further than one.
    if (float length = glm::length(push); length > 1) push /= length;
    TvRemoteTouch now;
    if (push != glm::vec2(0)) {
        glm::vec2 screen(input.screenSize());
        float reach = surfaceReachInScreenHeights * screen.y;
        glm::vec2 target = screen / 2.0f + push * reach;
        now.touched = true;
        if (!last_.touched) {
            now.position = screen / 2.0f;
        } else {
            // The finger slides toward where the keys or the stick point.
            glm::vec2 way = target - last_.position;
            float step = reach / fingerTravelSeconds * engine::world().time().unscaledDeltaTime;
            float length = glm::length(way);
            now.position = length <= step ? target : last_.position + way * (step / length);
            now.delta = now.position - last_.position;
        }
    }
    last_ = now;
    return now;
}

} // namespace zubo
