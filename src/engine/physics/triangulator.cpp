#include "engine/physics/triangulator.h"

#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace engine {
namespace {

/// What the GLU tessellator hands back: triangles over indices into `points`.
struct Tessellation {
    std::deque<std::array<GLdouble, 3>> coords; // GLU keeps pointers to these until the polygon ends
    std::vector<glm::vec2> points;
    std::vector<int> corners; // three per triangle
    bool failed = false;
};

// GLU passes vertex data as void*; ours are indices, shifted by one so that none is null.
void* tagOf(size_t index) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(index + 1));
}
int indexOf(void* tag) {
    return static_cast<int>(reinterpret_cast<uintptr_t>(tag) - 1);
}

void GLAPIENTRY onBegin(GLenum, void*) {}
// Registering an edge-flag callback makes GLU emit separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY onVertex(void* vertex, void* data) {
    static_cast<Tessellation*>(data)->corners.push_back(indexOf(vertex));
}
void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto& t = *static_cast<Tessellation*>(data);
    t.points.emplace_back(float(coords[0]), float(coords[1]));
    *out = tagOf(t.points.size() - 1);
}
void GLAPIENTRY onError(GLenum, void* data) {
    static_cast<Tessellation*>(data)->failed = true;
}

template <class F> _GLUfuncptr callback(F* f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}

Tessellation tessellate(const std::vector<std::vector<glm::vec2>>& paths) {
    Tessellation t;
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        t.failed = true;
        return t;
    }
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(tess, 0, 0, 1);
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, callback(&onBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, callback(&onEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, callback(&onVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, callback(&onCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, callback(&onError));
    gluTessBeginPolygon(tess, &t);
    for (auto& path : paths) {
        if (path.size() < 3) continue;
        gluTessBeginContour(tess);
        for (glm::vec2 p : path) {
            t.points.push_back(p);
            t.coords.push_back({GLdouble(p.x), GLdouble(p.y), 0.0});
            gluTessVertex(tess, t.coords.back().data(), tagOf(t.points.size() - 1));
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    return t;
}

float cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float signedArea(const std::vector<int>& poly, const std::vector<glm::vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i)
        area += cross(pts[size_t(poly[i])], pts[size_t(poly[(i + 1) % poly.size()])]);
    return area * 0.5f;
}

bool convex(const std::vector<int>& poly, const std::vector<glm::vec2>& pts) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 a = pts[size_t(poly[i])], b = pts[size_t(poly[(i + 1) % n])],
                  c = pts[size_t(poly[(i + 2) % n])];
        glm::vec2 e1 = b - a, e2 = c - b;
        // Straight corners are fine; Box2D drops them when it takes the hull.
        float scale = std::sqrt((e1.x * e1.x + e1.y * e1.y) * (e2.x * e2.x + e2.y * e2.y));
        if (cross(e1, e2) < -1e-6f * scale) return false;
    }
    return true;
}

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
                if (it == owner.end() || it->second == i || gone[it->second]) continue;
                size_t j = it->second;
                int m = edgeAt(polys[j], b, a);
                if (m < 0 || poly.size() + polys[j].size() - 2 > maxVertices) continue;
                std::vector<int> candidate = joined(poly, k, polys[j], size_t(m));
                if (!convex(candidate, pts)) continue;
                poly = std::move(candidate);
                gone[j] = true;
                enlist(i);
                joinedOne = true;
            }
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < polys.size(); ++i)
        if (!gone[i]) {
            if (kept != i) polys[kept] = std::move(polys[i]);
            ++kept;
        }
    polys.resize(kept);
}

} // namespace

std::vector<std::vector<glm::vec2>> convexPieces(const std::vector<std::vector<glm::vec2>>& paths,
                                                 size_t maxVertices) {
    Tessellation t = tessellate(paths);
    if (t.failed) return {};
    std::vector<std::vector<int>> polys;
    for (size_t i = 0; i + 2 < t.corners.size(); i += 3) {
        std::vector<int> tri{t.corners[i], t.corners[i + 1], t.corners[i + 2]};
        float area = signedArea(tri, t.points);
        if (area == 0) continue;
        if (area < 0) std::swap(tri[1], tri[2]);
        polys.push_back(std::move(tri));
    }
    mergeConvex(polys, t.points, maxVertices);
    std::vector<std::vector<glm::vec2>> out;
    out.reserve(polys.size());
    for (auto& poly : polys) {
        std::vector<glm::vec2> piece;
        piece.reserve(poly.size());
        for (int i : poly)
            piece.push_back(t.points[size_t(i)]);
        out.push_back(std::move(piece));
    }
    return out;
}

} // namespace engine
