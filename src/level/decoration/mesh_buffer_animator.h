#pragma once
// Flip-books: one steps the mesh filter on its object through a list of meshes, the other the sprite on its
// object through a list of pictures.

#include "level/decoration/flip_book.h"
#include "level/decoration/mesh_buffer.h"

#include "engine/render/renderer.h"

namespace zubo {

class MeshBufferAnimator : public FlipBook<MeshBuffer> {
public:
    engine::Ref<engine::MeshFilter> mf;
    void wake() override { mf = component<engine::MeshFilter>(); }

protected:
    size_t frameCount() const override { return buffer.size(); }
    void showFrame(size_t index) override;
};

class VectorGraphicsBufferAnimator : public FlipBook<VectorGraphicsBuffer> {
public:
    engine::Ref<engine::SpriteRenderer> svgRenderer;
    void wake() override { svgRenderer = component<engine::SpriteRenderer>(); }

protected:
    size_t frameCount() const override { return buffer.size(); }
    void showFrame(size_t index) override;
};

} // namespace zubo
