#pragma once
// A loaded scene: the root objects that came from one scene file (and those created into it since).
// Unloading a scene destroys its objects. The world's persistent scene holds what survives loads.

#include "engine/base/ref.h"

#include <string>
#include <vector>

namespace engine {

class Object;
class World;

class Scene final : public Referable {
public:
    Scene(World& world, std::string name, bool persistent)
        : world_(world), name_(std::move(name)), persistent_(persistent) {}

    const std::string& name() const { return name_; }
    std::string describe() const override { return "scene " + name_; }
    bool persistent() const { return persistent_; }
    /// True once its objects exist and have woken; false again while it unloads.
    bool loaded() const { return loaded_; }
    const std::vector<Object*>& roots() const { return roots_; }
    World& world() const { return world_; }

private:
    friend class World;
    friend class Object;
    World& world_;
    std::string name_;
    bool persistent_;
    bool loaded_ = false;
    bool unloading_ = false;
    /// False while its objects are being built: nothing in it wakes until the whole file is read.
    bool active_ = true;
    std::vector<Object*> roots_;
};

/// A load or unload under way; polled by routines (`Wait w = until([op] { return op->done(); }); co_await
/// w;`).
class AsyncOperation {
public:
    bool done() const { return done_; }
    /// 0..1; an unload goes from 0 straight to 1.
    float progress() const { return done_ ? 1.0f : progress_; }
    /// The scene it concerns, once it exists; absent after an unload.
    Ref<Scene> scene;
    /// False when the load failed (no such scene, a broken file); the error has been logged.
    bool succeeded = true;

private:
    friend class World;
    bool done_ = false;
    float progress_ = 0;
};

} // namespace engine
