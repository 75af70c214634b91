#pragma once
// A 2D affine map (the x and y columns and a translation), for shapes carried from a collider's own frame
// into its body's frame or the world. Transforms are 3D; physics sees their projection on the z = 0 plane.

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

struct Affine2 {
    glm::vec2 x{1, 0}, y{0, 1}, t{0, 0};

    glm::vec2 operator()(glm::vec2 p) const { return x * p.x + y * p.y + t; }
    glm::vec2 direction(glm::vec2 d) const { return x * d.x + y * d.y; }
    /// This map applied after `inner`.
    Affine2 operator*(const Affine2& inner) const {
        return {direction(inner.x), direction(inner.y), (*this)(inner.t)};
    }
    float determinant() const { return x.x * y.y - y.x * x.y; }
    /// How much a circle grows: its radius follows the larger axis, as a scaled picture would.
    float radiusScale() const { return std::max(glm::length(x), glm::length(y)); }

    std::optional<Affine2> inverse() const {
        float det = determinant();
        if (!(std::abs(det) > 1e-12f)) return std::nullopt;
        Affine2 inv;
        inv.x = glm::vec2(y.y, -x.y) / det;
        inv.y = glm::vec2(-y.x, x.x) / det;
        inv.t = -inv.direction(t);
        return inv;
    }

    bool near(const Affine2& o, float tolerance) const {
        auto close = [tolerance](glm::vec2 a, glm::vec2 b) {
            return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
        };
        return close(x, o.x) && close(y, o.y) && close(t, o.t);
    }

    static Affine2 of(const glm::mat4& m) {
        return {{m[0][0], m[0][1]}, {m[1][0], m[1][1]}, {m[3][0], m[3][1]}};
    }
    /// A rotation by `radians` followed by a move to `position`.
    static Affine2 rigid(glm::vec2 position, float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, position};
    }
    static Affine2 rigidInverse(glm::vec2 position, float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        Affine2 inv{{c, -s}, {s, c}, {0, 0}};
        inv.t = -inv.direction(position);
        return inv;
    }
};

} // namespace engine
