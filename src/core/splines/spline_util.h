#pragma once
// Index and position arithmetic shared by the splines.

#include "core/splines/base_spline.h"

namespace zubo::SplineUtil {

/// A length along a spline of `length` brought into 0..length by the wrap mode; 0 for a spline of no
/// length. Repeat keeps a whole period below 0 (-10 over 10 gives 10).
float WrapPosition(BaseSpline::SplineWrapMode mode, float position, float length);
/// 0 for a negative index, else at most count - 1.
int ClampIndex(int index, int count);
/// An index wrapped around a list of `count`: -1 is count - 1, count is 0.
int WrapIndex(int index, int count);
/// The point of the straight piece a-b nearest to `p`, with its parameter t (0..1) along the piece; a
/// piece of no length gives a.
glm::vec3 ClosestOnPiece(glm::vec3 a, glm::vec3 b, glm::vec3 p, float& t);

} // namespace zubo::SplineUtil
