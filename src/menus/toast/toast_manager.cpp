/*
 * Keeps a queue of toasts on one shared pop-up and lets a single tween drain it. `ShowToast` makes
 * the pop-up if needed, appends an entry and tries to start it; the tween's first callback then
 * moves the panel, and its second drops the front entry and starts the next. The entry being shown
 * stays at the front of the queue until its tween has run out. `Initialize` has to come before the
 * first start, because it builds the tween that `StartNotification` needs.
 */
#include "menus/toast/toast_manager.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"
#include "engine/scene/world.h"

namespace zubo {

ENGINE_TYPE(ToastManager, engine::Component) {
    type.field("duration", &ToastManager::duration);
    type.field("toastTransform", &ToastManager::toastTransform);
    type.field("text", &ToastManager::text);
    type.field("icon", &ToastManager::icon);
    type.field("title", &ToastManager::title);
    type.field("showCurve", &ToastManager::showCurve);
}

engine::Global<engine::Ref<ToastManager>> ToastManager::Instance;

void ToastManager::EnsureInitialized() {
    if (Instance->get()) return;
    engine::Object* made = engine::world().instantiate(templatePath);
    if (!made) return;
    ToastManager* manager = made->component<ToastManager>();
    if (!manager) {
        engine::log::error("The template \"{}\" has no ToastManager", templatePath);
        // Removes the useless object. `Instance` is still empty here, so the next toast tries the
        // template again.
        engine::destroy(made);
        return;
    }
    *Instance = manager;
    made->keepAcrossLoads();
    manager->Initialize();
}

void ToastManager::ShowToast(const std::string& title, engine::Picture* icon, engine::AudioClip* sound) {
    EnsureInitialized();
    ToastManager* manager = Instance->get();
    if (!manager) return;
    manager->notifications.emplace_back(title, icon, sound);
    manager->StartNotification();
}

void ToastManager::Initialize() {
    if (toastTransform) {
        float x = toastTransform->anchoredPosition().x;
        // The panel waits displaced by its own height and keeps its x: one 120 high starts at y =
        // 120 and ends at 0, and a curve value of 0.5 puts it at 60.
        startPosition = {x, toastTransform->rect().height};
        endPosition = {x, 0};
    } else {
        engine::log::error("{}: the toast has no panel to slide", describe());
    }
    place(startPosition);
    tween = TinyTween::create(
        duration, nullptr, TinyTween::WrapMode::ONCE, {},
        [this](TinyTween& t) {
            // A zero duration would divide by zero, so the panel then takes the curve's value at
            // 0.
            float fraction = t.duration == 0 ? 0 : t.progress / t.duration;
            place(startPosition + (endPosition - startPosition) * showCurve.evaluate(fraction));
        },
        [this](TinyTween&) { PlayNextNotification(); });
    tween->unscaledTime = true;
    tween->target = engine::Ref<engine::Component>(this);
    // Leaves the tween idle. `StartNotification` turns back while the tween plays, and `ShowToast`
    // calls it right after this set-up.
    tween->Stop();
}

void ToastManager::StartNotification() {
    // A toast that arrives while another is showing just waits in the queue;
    // `PlayNextNotification` picks it up later.
    if (!tween || notifications.empty() || tween->isPlaying()) return;
    const ToastManagerNotification& next = notifications.front();
    if (icon) icon->picture = next.icon;
    if (title) title->setText(next.text);
    tween->Restart();
}

void ToastManager::PlayNextNotification() {
    // Drops the toast that has just been shown, which `StartNotification` left at the front.
    if (!notifications.empty()) notifications.erase(notifications.begin());
    if (!notifications.empty()) StartNotification();
}

void ToastManager::place(glm::vec2 position) {
    if (toastTransform) toastTransform->setAnchoredPosition(position);
}

} // namespace zubo
