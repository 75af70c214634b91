/*
 * Manages the single black camera through static functions that share _instance. Only Create and
 * instance() can make it; the others act on what is there.
 */
#include "hero/camera/black_cam.h"

#include "engine/scene/world.h"

namespace zubo {

engine::Global<engine::Ref<BlackCam>> BlackCam::_instance;

ENGINE_TYPE(BlackCam, engine::Component) {}

namespace {
constexpr const char* templatePath = "blackCam";
} // namespace

void BlackCam::Create() {
    if (_instance.get()) return;
    engine::Object* made = engine::world().instantiate(templatePath);
    if (!made) return;
    // The reference is stored only once the component is found, so _instance never points at a
    // template without it.
    BlackCam* cam = made->component<BlackCam>();
    if (!cam)
        throw engine::MissingReference(std::string("the template \"") + templatePath + "\" has no BlackCam");
    _instance = engine::Ref<BlackCam>(cam);
}

// Still null when the template could not be instantiated.
BlackCam* BlackCam::instance() {
    Create();
    return _instance->get();
}

void BlackCam::Destroy() {
    if (BlackCam* cam = _instance->get()) engine::destroy(&cam->object());
    _instance = engine::Ref<BlackCam>();
}

bool BlackCam::visible() {
    BlackCam* cam = _instance->get();
    return cam && cam->object().activeSelf();
}

void BlackCam::setVisible(bool visible) {
    if (BlackCam* cam = _instance->get()) cam->object().setActive(visible);
}

void BlackCam::wake() {
    object().keepAcrossLoads();
}

} // namespace zubo
