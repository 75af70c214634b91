/*
 * Builds the two letterbox bars as one mesh of two rectangles whose inner edges move with
 * progress. UpdateMesh needs the mesh holder that Init fetches, and changed fields show only after
 * the next UpdateMesh.
 */
#include "hero/camera/cinema_mask.h"

#include "hero/camera/circle_mask.h"

namespace zubo {

ENGINE_TYPE(CinemaMask, engine::Component) {
    type.field("rectangle", &CinemaMask::rectangle);
    type.field("progress", &CinemaMask::progress);
    type.field("maxHeight", &CinemaMask::maxHeight);
    type.field("meshFilter", &CinemaMask::meshFilter);
    type.field("meshRenderer", &CinemaMask::meshRenderer);
    type.operation("Init", &CinemaMask::Init);
    type.operation("UpdateMesh", &CinemaMask::UpdateMesh);
}

namespace {
/// The bars reach this share of the view's size past its centre: 5 % beyond each edge.
constexpr float outside = 0.55f;
} // namespace

void CinemaMask::wake() {
    addMaskCompanions(object());
}

void CinemaMask::Init() {
    initMaskRenderer(object(), meshFilter, meshRenderer);
}

void CinemaMask::UpdateMesh() {
    const float W = rectangle.width, H = rectangle.height;
    // How far each bar reaches into the view: height 2, progress 1 and maxHeight 0.3 give 0.3, so
    // the inner edges lie at 0.7 and -0.7 and the bars together cover 0.6 of 2.
    const float p = H / 2 * progress * maxHeight;
    if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *mesh_;
    m.vertices = {
        {-outside * W, outside * H, 0}, {outside * W, outside * H, 0},   {outside * W, H / 2 - p, 0},
        {-outside * W, H / 2 - p, 0},   {-outside * W, p - H / 2, 0},    {outside * W, p - H / 2, 0},
        {outside * W, -outside * H, 0}, {-outside * W, -outside * H, 0},
    };
    m.triangles() = {0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7};
    m.markChanged();
    meshFilter->sharedMesh = mesh_;
}

} // namespace zubo
