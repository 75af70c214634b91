/*
 * Registers the two frame lists and the two animators, and implements how each animator puts a
 * chosen frame on its renderer component.
 */
#include "level/decoration/mesh_buffer_animator.h"

namespace zubo {

ENGINE_TYPE(MeshBuffer, engine::Component) {
    type.field("buffer", &MeshBuffer::buffer);
}

ENGINE_TYPE(VectorGraphicsBuffer, engine::Component) {
    type.field("buffer", &VectorGraphicsBuffer::buffer);
}

// The registered base is the plain buffer, which brings the `buffer` field; `describe` adds the
// clock's fields and operations.
ENGINE_TYPE(MeshBufferAnimator, zubo::MeshBuffer) {
    FlipBook<MeshBuffer>::describe(type);
}

ENGINE_TYPE(VectorGraphicsBufferAnimator, zubo::VectorGraphicsBuffer) {
    FlipBook<VectorGraphicsBuffer>::describe(type);
}

void MeshBufferAnimator::showFrame(size_t index) {
    // `UpdateMesh` has already clamped the index to the list. Comparing first avoids reassigning a
    // mesh that is already shown.
    if (mf->sharedMesh != buffer[index]) mf->sharedMesh = buffer[index];
}

void VectorGraphicsBufferAnimator::showFrame(size_t index) {
    if (svgRenderer->picture.get() != buffer[index].get()) svgRenderer->picture = buffer[index];
}

} // namespace zubo
