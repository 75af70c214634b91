#pragma once
// The world: it owns every object and scene, runs the frame, and holds the engine's modules. One world is
// current at a time (`engine::world()`); making a new one resets all Globals.
//
// A frame:
//  1. finished scene loads and unloads (an unload before a load), then input and pointer events;
//  2. zero or more fixed steps, none at time scale 0: `step` hooks by class order, physics, then trigger and
//     collision events, then routines waiting for a step;
//  3. `frame` hooks, routines waiting for time or a frame, animators, `lateFrame` hooks, UI layout;
//  4. cameras in depth order, overlay canvases, immediate drawing;
//  5. routines waiting for the end of the frame, in order (a wait made here lasts until the next frame's
//  end);
//     deferred destruction; present.

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Host;
class Resources;
class Scheduler;

/// An engine module takes part in the frame at fixed points. Physics, input, animation, audio, UI and the
/// renderer are modules; each is reached through `world.module<T>()`.
class Module {
public:
    virtual ~Module() = default;
    virtual void beginFrame() {}     ///< phase 1, after scene changes and pending starts: input is read here
    virtual void beforeSteps() {}    ///< phase 2, once before the frame's steps
    virtual void physicsStep() {}    ///< phase 2, after the step hooks of each step
    virtual void afterStep() {}      ///< phase 2, trigger and collision events
    virtual void animate() {}        ///< phase 3, between frame and lateFrame hooks
    virtual void afterLateFrame() {} ///< phase 3, layout
    virtual void render() {}         ///< phase 4
    virtual void endOfFrame() {}     ///< phase 5, after the end-of-frame routines, before destruction
    /// An object is about to be freed, or its component: drop whatever refers to it.
    virtual void forget(Object&) {}
};

/// What a frame cost in wall-clock milliseconds, for the drive tool's speed figures.
struct FrameCost {
    double totalMs = 0;   ///< the whole frame
    double renderMs = 0;  ///< phase 4: cameras, canvases, immediate drawing
    double physicsMs = 0; ///< the physics of every step in the frame, events included
    double logicMs() const { return totalMs - renderMs; }
};

struct WorldOptions {
    /// Where scenes, templates and records come from; null for a world built only in code (tests).
    std::shared_ptr<Resources> resources;
    std::shared_ptr<Host> host;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;

    /// The current world; throws when there is none.
    static World& current();
    static World* currentOrNull();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Host& host() const { return *host_; }
    Resources& resources() const;
    bool hasResources() const { return bool(resources_); }

    // Objects.
    /// A new active object at the root of the active scene (or of `scene`).
    Object& create(std::string name, Scene* scene = nullptr);
    /// A new object under a parent; it is active but wakes only when its parent's tree is active.
    Object& create(std::string name, Object& parent);
    /// A copy of a live object and its subtree; references and bindings inside it point into the copy, those
    /// outside are kept. The copy is active when the original is, and wakes inside this call.
    Object& clone(const Object& original, Object* parent = nullptr, bool keepWorldPose = false);
    /// A copy of a template (a resource path); null with a logged error when there is none.
    Object* instantiate(std::string_view templatePath, Object* parent = nullptr);

    // Scenes.
    Scene& persistentScene() { return *persistent_; }
    /// The scene new objects go into: the last loaded one, else the persistent one.
    Scene& activeScene();
    void setActiveScene(Scene& scene);
    std::vector<Scene*> scenes() const;
    Scene* findScene(std::string_view name) const;
    bool sceneExists(std::string_view name) const;
    /// Loads a scene file additively. Its objects are made and woken in a later frame, never inside the call.
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string name);
    /// Whether a load of that scene was asked for and has not finished yet.
    bool sceneLoading(std::string_view name) const;
    /// Unloads one loaded scene; done before any load finished in the same frame wakes.
    std::shared_ptr<AsyncOperation> unloadSceneAsync(Scene& scene);
    /// Loads a scene at once (tests and tools).
    Scene* loadScene(std::string name);
    /// Makes a scene from content given in place (tests): the text of a scene file.
    Scene& loadSceneFromText(std::string name, std::string_view json);

    // Searches over every loaded scene, in scene order then hierarchy order.
    template <class T> T* find(bool includeInactive = false) const;
    template <class T> std::vector<T*> findAll(bool includeInactive = false) const;
    Object* findWithTag(std::string_view tag) const;
    Object* findObject(std::string_view name) const;

    // The frame.
    /// Runs one frame that lasted `realSeconds` of real time.
    void frame(double realSeconds);
    /// Runs frames of 1/fps seconds until the condition holds or the frames run out; true when it held.
    bool runUntil(const std::function<bool()>& done, int maxFrames, double fps = 60);
    void runFrames(int count, double fps = 60);
    /// Which phase of the frame is running (routines and tests ask).
    enum class Phase { Idle, SceneChanges, Input, Steps, Frame, Late, Render, EndOfFrame };
    Phase phase() const { return phase_; }
    /// Whether frames are drawn; the drive tool turns it off and draws only the frames it takes pictures of.
    bool drawing = true;
    /// Has the next frame drawn even while `drawing` is off, for a picture the game reads back itself (a
    /// screenshot it shows the player).
    void requestDrawnFrame() { drawnFrameRequested_ = true; }
    /// Whether the frame under way is drawn.
    bool drawsFrame() const { return drawing || drawnFrameRequested_; }
    const FrameCost& lastFrameCost() const { return cost_; }

    // Modules.
    template <class T> T& module() const;
    template <class T> T* findModule() const;
    /// Adds a module; one added while a frame runs takes part from the next of its hooks.
    void addModule(std::type_index type, std::unique_ptr<Module> module);
    Scheduler& scheduler() { return *scheduler_; }

    // Quit and pause hooks run when the window closes, on SIGINT and SIGTERM, and when minimised.
    Event<> onQuit;
    Event<bool> onPause; ///< true when the application goes to the background
    void requestQuit();
    bool quitRequested() const { return quitRequested_; }

    /// Live objects, for leak tests.
    size_t objectCount() const { return objects_.size(); }

private:
    friend class Object;
    friend class Component;
    friend class Scheduler;
    friend void destroy(Object*);
    friend void destroy(Component*);
    friend void destroyImmediate(Object*);
    friend void destroyImmediate(Component*);
    struct HookList;
    template <class T> void collectAll(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // Lifecycle steps, called by Object and Component.
    void wakeComponent(Component& c);
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    void startComponent(Component& c);
    void registerHooks(Component& c);
    void unregisterHooks(Component& c);
    void moveToScene(Object& o, Scene* scene);
    void destroyNow(Object& o);
    void destroyNow(Component& c);
    void runDestroyHooks(Object& o);
    void runDisableHooks(Object& o);
    void runDestroyOnlyHooks(Object& o);
    void detach(Object& o);
    void freeObject(Object& o);
    void compactHooks();
    void sortStepHooks();
    template <class F> void runHook(HookList& list, int slot, F call);
    Scene& buildScene(std::string name, const Value& content, std::string_view file);
    Resources& contentFor();

public:
    /// For the content loader: takes a new object into the world under a parent or at a scene's root,
    /// without activating it.
    Object& adopt(std::unique_ptr<Object> o, Scene* scene, Object* parent);

private:
    void runSceneChanges();
    void runModules(void (Module::*hook)());
    void destroyAllOf(Scene& s);
    void runSteps();
    void runStartQueue();
    void freeDestroyed();
    void markForDestruction(Object& object);
    void markForDestruction(Component& component);

    struct HookList {
        std::vector<Component*> items;
        bool dirty = false;
        bool unsorted = false;
    };
    struct PendingScene;

    Time time_;
    std::shared_ptr<Host> host_;
    std::shared_ptr<Resources> resources_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;
    /// The scene whose objects are being destroyed by an unload: what they make belongs to it and goes too.
    Scene* unloadingNow_ = nullptr;
    HookList stepHooks_, frameHooks_, lateHooks_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Object*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::vector<std::unique_ptr<Object>> freed_; ///< destroyed now, freed between frames
    std::vector<std::unique_ptr<Component>> doomedComponentMemory_;
    std::vector<std::unique_ptr<Scene>> retiredScenes_;
    std::vector<std::unique_ptr<PendingScene>> pendingScenes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Module>>> modules_;
    double stepAccumulator_ = 0;
    FrameCost cost_;
    Phase phase_ = Phase::Idle;
    bool drawnFrameRequested_ = false;
    bool quitRequested_ = false;
};

/// The current world.
inline World& world() {
    return World::current();
}

template <class T> void World::collectAll(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    for (Scene* s : scenes())
        for (Object* root : s->roots()) {
            if (!root->alive() || (!includeInactive && !root->activeInHierarchy())) continue;
            size_t before = out.size();
            std::vector<T*> found =
                includeInactive ? root->componentsInChildren<T>(true) : root->componentsInChildren<T>(false);
            for (T* t : found) {
                auto* c = dynamic_cast<Component*>(t);
                if (!includeInactive && c && !c->enabled()) continue;
                out.push_back(t);
                if (firstOnly) return;
            }
            (void)before;
        }
}

template <class T> T* World::find(bool includeInactive) const {
    std::vector<T*> out;
    collectAll(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> World::findAll(bool includeInactive) const {
    std::vector<T*> out;
    collectAll(out, includeInactive, false);
    return out;
}

template <class T> T* World::findModule() const {
    for (auto& [type, m] : modules_)
        if (type == typeid(T)) return static_cast<T*>(m.get());
    return nullptr;
}

template <class T> T& World::module() const {
    if (T* m = findModule<T>()) return *m;
    throw MissingReference(std::string("no engine module ") + typeid(T).name());
}

} // namespace engine
