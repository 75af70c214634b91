#pragma once
// A smooth ribbon through an ordered list of handles: a Catmull-Rom curve through their positions, sampled,
// given a width and colour per sample and extruded sideways into a strip, with optional quad caps at either
// end and a matching polygon collider. The mesh is rebuilt late in a frame only when the rope or one of its
// handles changed. All geometry is in the rope's local space, at z 0.
//
// Kept as drawn: the sideways offset at a sample averages the two neighbouring perpendiculars without
// renormalising, so a ribbon thins a little at sharp bends.

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace zubo {

class AnimatedRopeHandle;

class AnimatedRope : public engine::Component {
public:
    /// Raised once per build, after the directions are known and before any vertex is placed; listeners
    /// may move `_fullPositions` and change `_strokeWidths`.
    engine::Event<> onPreRender;
    std::vector<engine::Ref<AnimatedRopeHandle>> _handles;
    int tessellation = 1; ///< a cross-section has 2 x tessellation vertices
    int lineSmoothness = 1;
    bool head = false;
    float headSize = 1, headLength = 1;
    bool tail = false;
    float tailSize = 1, tailLength = 1;
    engine::Curve strokeWidth = engine::Curve::linear(0, 1, 1, 1);
    float strokeScale = 1;
    /// Colour along the rope; no stops for none.
    engine::Gradient gradient{{}};
    glm::vec4 color{1, 1, 1, 1};
    glm::vec2 uvScale{1, 1};
    glm::vec2 uvOffset{0, 0};
    bool uvScaleByLength = false;
    bool colliders = false;
    float colliderPrecision = 0.1f;
    float colliderSize = 1;
    bool closeLine = false;

    // Run-time state.
    std::vector<glm::vec2> _fullPositions;
    std::vector<float> _strokeWidths; ///< half-widths
    std::vector<engine::Colour8> _controlColors;
    std::vector<glm::vec2> _normals;
    float _ropeLength = 0;
    std::vector<glm::vec2> controlPositions, controlVectors;
    /// Turns a direction to its right-hand perpendicular once the first build has set it.
    glm::mat2 rotatedMatrix{1};
    glm::vec2 lineUVOffset{0}, lineUVScale{1};
    std::vector<glm::vec2> colliderPoints;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::PolygonCollider> polygonCollider;
    bool _isDirty = false;

    const std::vector<glm::vec2>& fullPositions() const { return _fullPositions; }
    const std::vector<float>& strokeWidths() const { return _strokeWidths; }
    const std::vector<engine::Colour8>& colors() const { return _controlColors; }
    const std::vector<glm::vec2>& normals() const { return _normals; }
    float ropeLength() const { return _ropeLength; }

    void Init();
    void SetDirty() { _isDirty = true; }
    /// Rebuilds when dirty, a handle changed, or forced.
    void CreateLine(bool force);
    void GenerateMesh();

    void wake() override { Init(); }
    void enable() override { Init(); }
    void lateFrame() override;

private:
    glm::vec2 perpendicular(glm::vec2 d) const { return rotatedMatrix * d; }
    /// Stores the handles' local positions and the rope's length; false when an entry is missing.
    bool readHandles();
    void sample();
    void placeBody(size_t n, int V);
    void closeEnds(size_t n, int V);
    void placeCaps(size_t n, int V);
    void buildCollider();
    std::vector<float> lengths_;
    std::vector<size_t> kept_;
};

} // namespace zubo
