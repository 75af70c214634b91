#pragma once
// Joints between this object's body and another (or a point in the world when `connectedBody` is absent).

#include "engine/physics/body.h"

namespace engine {

class Joint : public Component {
public:
    Ref<Body> connectedBody;
    glm::vec2 anchor{0};          ///< in this body's frame
    glm::vec2 connectedAnchor{0}; ///< in the connected body's frame, or the world
    bool autoConfigureConnectedAnchor = false;
    bool enableCollision = false;

    void enable() override;
    void disable() override;
    void destroy() override;
    ~Joint() override;
    /// Rebuilds the joint after its fields changed.
    void rebuild();

    struct Impl;
    Impl* impl() const { return impl_.get(); }

protected:
    friend class Physics;
    virtual void create(struct JointSink& sink) = 0;
    std::unique_ptr<Impl> impl_;
};

/// Keeps two anchors at a fixed distance (or at most that far when `maxDistanceOnly`).
class DistanceJoint : public Joint {
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;

protected:
    void create(JointSink& sink) override;
};

/// A spring between two anchors; frequency 0 means rigid.
class SpringJoint : public Joint {
public:
    float distance = 1;
    bool autoConfigureDistance = true;
    float frequency = 0; ///< Hz
    float dampingRatio = 0;

protected:
    void create(JointSink& sink) override;
};

} // namespace engine
