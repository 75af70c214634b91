/*
 * Cuts outlines into triangles and then glues neighbouring triangles back together, so that fewer
 * and larger convex pieces remain. Everything between the two steps works on indices into one
 * shared point list, which lets neighbours be recognised by the index pair of their common edge.
 * The merge relies on every piece being counter-clockwise, because two such pieces run along a
 * shared edge in opposite directions. Only at the end are indices turned back into coordinates.
 */
#include "engine/physics/triangulator.h"

#include "engine/base/triangulate.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones. The triangle
// (0,0), (1,0), (0,1) gives 0.5.
float signedArea(const std::vector<int>& poly, const std::vector<glm::vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i)
        area += cross(pts[size_t(poly[i])], pts[size_t(poly[(i + 1) % poly.size()])]);
    return area * 0.5f;
}

// Expects counter-clockwise corners and looks for a right turn at each of them in turn.
bool convex(const std::vector<int>& poly, const std::vector<glm::vec2>& pts) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 a = pts[size_t(poly[i])], b = pts[size_t(poly[(i + 1) % n])],
                  c = pts[size_t(poly[(i + 2) % n])];
        glm::vec2 e1 = b - a, e2 = c - b;
        // Straight corners are fine; Box2D drops them when it takes the hull.
        float scale = std::sqrt((e1.x * e1.x + e1.y * e1.y) * (e2.x * e2.x + e2.y * e2.y));
        // Dividing the cross product by both edge lengths gives the sine of the turn, so the
        // tolerance is an angle and does not depend on the size of the shape.
        if (cross(e1, e2) < -1e-6f * scale) return false;
    }
    return true;
}

// Packs the direction too: 1 to 2 and 2 to 1 get different keys, which is how a piece finds the
// neighbour across its edge.
uint64_t edgeKey(int from, int to) {
    return (uint64_t(uint32_t(from)) << 32) | uint32_t(to);
}

/// Where `poly` has the directed edge from -> to, or -1.
int edgeAt(const std::vector<int>& poly, int from, int to) {
    for (size_t i = 0; i < poly.size(); ++i)
        if (poly[i] == from && poly[(i + 1) % poly.size()] == to) return int(i);
    return -1;
}

/// `p` and `q` joined along p's edge k (a -> b), which q has as b -> a at m.
std::vector<int> joined(const std::vector<int>& p, size_t k, const std::vector<int>& q, size_t m) {
    // Example: p = {0, 1, 2} with k = 0 and q = {1, 0, 3} with m = 0 share the edge 0 to 1. p is
    // copied from its corner 1 as 1, 2, 0, then q adds what lies beyond the edge, giving {1, 2, 0,
    // 3}.
    std::vector<int> out;
    out.reserve(p.size() + q.size() - 2);
    for (size_t i = 0; i < p.size(); ++i)
        out.push_back(p[(k + 1 + i) % p.size()]);
    for (size_t i = 0; i + 2 < q.size(); ++i)
        out.push_back(q[(m + 2 + i) % q.size()]);
    return out;
}

/// Greedily joins neighbouring pieces while the result stays convex and small enough.
void mergeConvex(std::vector<std::vector<int>>& polys, const std::vector<glm::vec2>& pts,
                 size_t maxVertices) {
    std::unordered_map<uint64_t, size_t> owner; // directed edge -> piece; stale entries are checked on use
    auto enlist = [&](size_t i) {
        auto& poly = polys[i];
        for (size_t k = 0; k < poly.size(); ++k)
            owner[edgeKey(poly[k], poly[(k + 1) % poly.size()])] = i;
    };
    for (size_t i = 0; i < polys.size(); ++i)
        enlist(i);
    std::vector<bool> gone(polys.size(), false);
    for (size_t i = 0; i < polys.size(); ++i) {
        bool joinedOne = true;
        while (!gone[i] && joinedOne) {
            joinedOne = false;
            auto& poly = polys[i];
            for (size_t k = 0; k < poly.size() && !joinedOne; ++k) {
                int a = poly[k], b = poly[(k + 1) % poly.size()];
                auto it = owner.find(edgeKey(b, a));
                // Both directions of a joined edge stay in the map. One may lead to a piece that
                // is gone, the other to a piece that no longer has the edge, which edgeAt reports
                // as -1 below.
                if (it == owner.end() || it->second == i || gone[it->second]) continue;
                size_t j = it->second;
                int m = edgeAt(polys[j], b, a);
                if (m < 0 || poly.size() + polys[j].size() - 2 > maxVertices) continue;
                std::vector<int> candidate = joined(poly, k, polys[j], size_t(m));
                if (!convex(candidate, pts)) continue;
                poly = std::move(candidate);
                gone[j] = true;
                // The piece now also owns the edges it took over, so they must point to it before
                // the scan starts again from its first edge.
                enlist(i);
                joinedOne = true;
            }
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < polys.size(); ++i)
        if (!gone[i]) {
            // The test avoids moving a vector onto itself, which could lose its contents.
            if (kept != i) polys[kept] = std::move(polys[i]);
            ++kept;
        }
    polys.resize(kept);
}

} // namespace

std::vector<std::vector<glm::vec2>> convexPieces(const std::vector<std::vector<glm::vec2>>& paths,
                                                 size_t maxVertices) {
    std::vector<std::vector<glm::vec2>> usable;
    for (auto& path : paths)
        if (path.size() >= 3) usable.push_back(path);
    std::vector<glm::vec2> points, added;
    std::vector<uint32_t> corners = triangulate(usable, &added);
    // The corner indices count through the usable paths in order and then through the added
    // points, so the list must be filled in just that order.
    for (auto& path : usable)
        points.insert(points.end(), path.begin(), path.end());
    points.insert(points.end(), added.begin(), added.end());
    std::vector<std::vector<int>> polys;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        std::vector<int> tri{int(corners[i]), int(corners[i + 1]), int(corners[i + 2])};
        float area = signedArea(tri, points);
        if (area == 0) continue;
        // Swapping two corners reverses the winding, which the convexity test and the edge
        // matching both depend on.
        if (area < 0) std::swap(tri[1], tri[2]);
        polys.push_back(std::move(tri));
    }
    mergeConvex(polys, points, maxVertices);
    std::vector<std::vector<glm::vec2>> out;
    out.reserve(polys.size());
    for (auto& poly : polys) {
        std::vector<glm::vec2> piece;
        piece.reserve(poly.size());
        for (int i : poly)
            piece.push_back(points[size_t(i)]);
        out.push_back(std::move(piece));
    }
    return out;
}

} // namespace engine
