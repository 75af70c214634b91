#pragma once
// The touch surface of a TV box's remote. A real remote delivers its surface as the screen's first finger;
// where the platform is a TV and no such remote exists, a stand-in makes the surface from the arrow keys or
// the right stick ("Remote Surface Horizontal" and "Remote Surface Vertical"): holding a direction puts a
// finger on the surface's centre that slides that way, letting go lifts it, so a tap is a flick and a hold
// a push.
// The remote's buttons are the input facade's actions either way.

#include "engine/base/global.h"

#include <glm/vec2.hpp>

#include <memory>

namespace zubo {

/// One frame's look at the surface, in screen pixels from the bottom left.
struct TvRemoteTouch {
    bool touched = false;
    glm::vec2 position{0};
    glm::vec2 delta{0}; ///< movement since the last frame; zero on the frame the finger comes down
};

class TvRemote {
public:
    virtual ~TvRemote() = default;
    /// Reads the surface; called once a frame.
    virtual TvRemoteTouch read() = 0;

    /// The remote in use: one given by `use`, else the stand-in on a TV, else the screen's first finger.
    static TvRemote& current();
    static void use(std::shared_ptr<TvRemote> remote);
};

/// A remote whose surface arrives as the screen's fingers.
class ScreenTouchRemote : public TvRemote {
public:
    TvRemoteTouch read() override;
};

/// The stand-in: a finger pushed across the surface by keys or a stick.
class TvRemoteStandIn : public TvRemote {
public:
    static constexpr const char* SurfaceHorizontal = "Remote Surface Horizontal";
    static constexpr const char* SurfaceVertical = "Remote Surface Vertical";

    TvRemoteTouch read() override;

private:
    TvRemoteTouch last_;
};

} // namespace zubo
