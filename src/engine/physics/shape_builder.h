#pragma once
// Turns a described shape into Box2D shapes in the collider's frame. Every shape is checked first so that
// Box2D takes it without an assertion: finite corners farther apart than the linear slop, at most 8 of them,
// and some area. What fails is left out; `problem()` says why when nothing is left.

#include "engine/physics/affine2.h"
#include "engine/physics/shape_sink.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <string>
#include <vector>

namespace engine {

class ShapeBuilder final : public ShapeSink {
public:
    /// `toFrame` carries the collider's points into the frame of the Box2D body that gets the shapes.
    explicit ShapeBuilder(const Affine2& toFrame) : map_(toFrame) {}

    void box(glm::vec2 center, glm::vec2 size, float edgeRadius) override;
    void circle(glm::vec2 center, float radius) override;
    void polygon(const std::vector<std::vector<glm::vec2>>& paths, glm::vec2 offset) override;
    void edges(const std::vector<glm::vec2>& points, glm::vec2 offset, float edgeRadius) override;

    template <class F> void forEach(F use) const {
        for (auto& s : polygons_)
            use(static_cast<const b2Shape&>(s));
        for (auto& s : circles_)
            use(static_cast<const b2Shape&>(s));
        for (auto& s : edges_)
            use(static_cast<const b2Shape&>(s));
    }
    bool empty() const { return polygons_.empty() && circles_.empty() && edges_.empty(); }
    const std::string& problem() const { return problem_; }

private:
    /// Adds the hull of `points` when it is a polygon Box2D accepts; false otherwise.
    bool addConvex(std::vector<glm::vec2> points, float radius);

    Affine2 map_;
    std::vector<b2PolygonShape> polygons_;
    std::vector<b2CircleShape> circles_;
    std::vector<b2EdgeShape> edges_;
    std::string problem_;
};

} // namespace engine
