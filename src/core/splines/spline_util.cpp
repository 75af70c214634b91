/*
 * Stateless arithmetic that folds lengths and indices into range and projects a point onto a
 * straight piece; UniSpline picks neighbouring points with the index functions, and
 * SplineComponent reads lengths through WrapPosition.
 */
#include "core/splines/spline_util.h"

#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zubo::SplineUtil {

float WrapPosition(BaseSpline::SplineWrapMode mode, float position, float length) {
    using Mode = BaseSpline::SplineWrapMode;
    if (length == 0) return 0;
    switch (mode) {
    case Mode::Once:
        return std::clamp(position, 0.0f, length);
    case Mode::Repeat:
    case Mode::Loop:
    case Mode::PingPong: {
        // k counts the periods moved and r is what remains; PingPong mirrors r when k is odd. Over
        // a length of 10, 13 gives k = 1 and r = 3, so Repeat reads 3 and PingPong 7.
        float k = 0, r = position;
        if (position < 0) {
            k = std::trunc(-position / length) + 1;
            r = position + k * length;
        } else if (position >= length) {
            k = std::trunc(position / length);
            r = position - k * length;
        }
        if (mode != Mode::PingPong) return r;
        return std::fmod(k, 2.0f) == 0 ? r : length - r;
    }
    }
    return position;
}

int ClampIndex(int index, int count) {
    if (index < 0) return 0;
    return std::min(index, count - 1);
}

int WrapIndex(int index, int count) {
    if (count <= 0) return 0;
    if (index < 0) {
        // A whole number of turns below 0 lands on 0, not on count.
        int r = index % count;
        return r == 0 ? 0 : r + count;
    }
    if (index > count - 1) return index % count;
    return index;
}

glm::vec3 ClosestOnPiece(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t) {
    glm::vec3 ab = b - a;
    float squared = glm::dot(ab, ab);
    t = glm::dot(ab, p - a);
    // With a equal to b, t is already 0 here, and dividing would give NaN.
    if (squared != 0) t /= squared;
    t = engine::mathf::clamp01(t);
    return a + ab * t;
}

} // namespace zubo::SplineUtil
