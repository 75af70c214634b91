/*
 * Flattens the paths into one run of points, feeds them to the GLU tessellator as contours and
 * collects the corner indices it reports. The callbacks share one Tessellation on the stack of the
 * call, passed to them as the polygon's data pointer. An index is a point's position in the
 * flattened input, or, for a point created at a crossing, a position after the input. Errors only
 * set a flag, which is read once the tessellator is gone.
 */
#include "engine/base/triangulate.h"

#include <GL/glu.h>

#include <array>
#include <deque>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {

namespace {

/// What the tessellator's callbacks write into.
struct Tessellation {
    std::vector<glm::vec2> input;
    std::vector<glm::vec2>* added = nullptr;
    // Deques, because the tessellator holds pointers to earlier elements while later ones are
    // pushed; a vector would move them as it grows.
    std::deque<std::array<GLdouble, 3>> coordinates;
    std::deque<uint32_t> ids; ///< stable addresses handed to the tessellator as vertex data
    std::vector<uint32_t> triangles;
    bool failed = false;

    // Linear scan over squared distances, which order the same as real ones. A tie keeps the
    // earlier point. The input must not be empty; triangulate ensures this by returning early
    // below three points.
    uint32_t nearestInput(glm::vec2 p) const {
        uint32_t best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < input.size(); ++i) {
            float d = glm::dot(input[i] - p, input[i] - p);
            if (d < bestDistance) {
                bestDistance = d;
                best = uint32_t(i);
            }
        }
        return best;
    }
};

constexpr float coincident = 1e-6f;

void GLAPIENTRY onVertex(void* vertex, void* data) {
    static_cast<Tessellation*>(data)->triangles.push_back(*static_cast<uint32_t*>(vertex));
}

// With an edge-flag callback the tessellator gives separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY onError(GLenum, void* data) {
    static_cast<Tessellation*>(data)->failed = true;
}

// Picks the index for a vertex the tessellator makes itself. With two paths of four points the
// input holds 8, so the first crossing stored in an empty `added` becomes 8 and the next 9. A
// point that coincides with a given one reuses its index.
void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto& t = *static_cast<Tessellation*>(data);
    glm::vec2 p(static_cast<float>(coords[0]), static_cast<float>(coords[1]));
    uint32_t nearest = t.nearestInput(p);
    uint32_t id = nearest;
    // Paths that cross make new points; without a place for them they fall on the nearest given one.
    if (t.added && glm::distance(t.input[nearest], p) > coincident) {
        id = uint32_t(t.input.size() + t.added->size());
        t.added->push_back(p);
    }
    t.ids.push_back(id);
    *out = &t.ids.back();
}

} // namespace

std::vector<uint32_t> triangulate(const std::vector<std::vector<glm::vec2>>& paths,
                                  std::vector<glm::vec2>* added) {
    Tessellation t;
    t.added = added;
    for (auto& path : paths)
        for (auto p : path) {
            // One NaN or infinite coordinate rejects the whole polygon, before there is a
            // tessellator to delete.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
            t.input.push_back(p);
        }
    if (t.input.size() < 3) return {};

    GLUtesselator* tess = gluNewTess();
    if (!tess) return {};
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&onVertex));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&onEdgeFlag));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&onError));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&onCombine));
    // Odd winding makes a hole whichever way the inner path runs: inside both, the winding is 2 or
    // 0, and both are even.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // Giving the normal spares the tessellator from deriving a plane from the points, which all
    // have z = 0.
    gluTessNormal(tess, 0, 0, 1);

    gluTessBeginPolygon(tess, &t);
    uint32_t index = 0;
    for (auto& path : paths) {
        if (path.size() < 3) {
            // A skipped path still uses up its indices, as its points are in the input. With paths
            // of 4, 2 and 3 points, the third starts at 6.
            index += uint32_t(path.size());
            continue;
        }
        gluTessBeginContour(tess);
        for (auto p : path) {
            t.coordinates.push_back({GLdouble(p.x), GLdouble(p.y), 0});
            t.ids.push_back(index++);
            gluTessVertex(tess, t.coordinates.back().data(), &t.ids.back());
        }
        gluTessEndContour(tess);
    }
    // Callbacks may run until this returns, so `t` and its deques must outlive it.
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    if (t.failed || t.triangles.size() % 3 != 0) {
        if (added) added->clear();
        return {};
    }
    // A member of a local is not moved implicitly, so without std::move the vector would be
    // copied.
    return std::move(t.triangles);
}

} // namespace engine
