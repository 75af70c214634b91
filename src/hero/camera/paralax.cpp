/*
 * Records where the layers start in wake() and, every late frame, sets each one's local x from
 * that start and the master's current x.
 */
#include "hero/camera/paralax.h"

namespace zubo {

void ParalaxLayer::describe(engine::StructFields<ParalaxLayer>& f) {
    f("layer", &ParalaxLayer::layer)("speed", &ParalaxLayer::speed);
}

ENGINE_TYPE(Paralax, engine::Component) {
    type.field("masterLayer", &Paralax::masterLayer);
    type.field("layers", &Paralax::layers);
}

void Paralax::wake() {
    if (layers.empty()) return;
    // Entries without a layer keep a zero, so indexes match `layers`.
    originalLocalPositions.assign(layers.size(), glm::vec3(0));
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].layer) originalLocalPositions[i] = layers[i].layer->transform().localPosition();
}

void Paralax::lateFrame() {
    if (!masterLayer) return;
    float x = masterLayer->transform().localPosition().x;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].layer) continue;
        engine::Transform& t = layers[i].layer->transform();
        glm::vec3 p = t.localPosition();
        // Computed from the recorded start, so no error builds up: start 2, speed 0.5 and master x
        // 10 give 7.
        t.setLocalPosition({engine::at(originalLocalPositions, long(i)).x + x * layers[i].speed, p.y, p.z});
    }
}

} // namespace zubo
