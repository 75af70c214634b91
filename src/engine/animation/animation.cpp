/*
 * Drives the animators and clip players of a world from two lists of references. Components add
 * and remove themselves, and animate() updates every animator first, then every player, so a
 * player's writes come later in the frame. Entries whose object is gone are dropped along the way.
 */
#include "engine/animation/animator.h"

namespace engine {
namespace {

template <class T> void addOnce(std::vector<Ref<T>>& list, T& item) {
    for (auto& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}

template <class T> void removeFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

template <class T> void updateAll(std::vector<Ref<T>>& list, const Time& time) {
    // A copy: an animation event may enable or disable animators.
    auto running = list;
    // Being enabled is tested at each item's own turn, because an earlier one in the same pass may
    // have switched it off.
    for (auto& r : running) {
        T* item = r.get();
        if (!item || !item->activeAndEnabled()) continue;
        bool unscaled = false;
        // Types without an unscaledTime member compile too and use scaled time.
        if constexpr (requires { item->unscaledTime; }) unscaled = item->unscaledTime;
        item->update(unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

} // namespace

Animation::Animation(World& world) : world_(world) {}

void Animation::animate() {
    updateAll(animators_, world_.time());
    updateAll(players_, world_.time());
}

void Animation::add(Animator& animator) {
    addOnce(animators_, animator);
}
void Animation::remove(Animator& animator) {
    removeFrom(animators_, animator);
}
void Animation::add(ClipPlayer& player) {
    addOnce(players_, player);
}
void Animation::remove(ClipPlayer& player) {
    removeFrom(players_, player);
}

Animation& installAnimation(World& world) {
    auto module = std::make_unique<Animation>(world);
    // The reference is taken before the move, which leaves module null.
    Animation& animation = *module;
    world.addModule(typeid(Animation), std::move(module));
    return animation;
}

} // namespace engine
