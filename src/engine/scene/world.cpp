/*
 * Drives object lifecycles, scene changes and the frame loop. Enabling a component puts it in the
 * step, frame and late hook lists and in the start queue, which frame() drains between phases so
 * that start comes before the first per-frame hook. Destruction is split in two: hooks run and
 * objects leave the lists first, while their memory waits in holding vectors until freeDestroyed()
 * at the end of the frame. Scene loads and unloads requested through the async calls queue up and
 * are carried out at the start of a later frame. Game code can re-enter the world from its hooks,
 * so loops here work on copies, on moved-out queues or by index.
 */
#include "engine/scene/world.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// Returned by reference because the constructor and destructor assign through it.
World*& currentWorld() {
    static World* w = nullptr;
    return w;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Indexes into a component's hookSlot_, which holds its position in each hook list; a negative
// position means it is not listed.
enum HookSlot { StepSlot = 0, FrameSlot = 1, LateSlot = 2 };

/// Runs one hook, logging what it throws with the component's path; the game goes on.
template <class F> void guarded(Component& c, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log::error("{}: {}: {}", c.describe(), hook, e.what());
    }
}

} // namespace

// One queued load or unload, both kept in pendingScenes_. With unload null it is a load by name.
// The operation is shared with the caller, who watches it for the result.
struct World::PendingScene {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    Scene* unload = nullptr; ///< set for an unload
    int64_t requestedFrame = 0;
};

// The scheduler receives this world before the object and scene lists are constructed, since those
// members are declared after it. Globals are reset before the world becomes current, and the
// persistent scene is the first in scenes_, marked loaded without any file.
World::World(WorldOptions options)
    : host_(options.host ? options.host : std::make_shared<FakeHost>()),
      resources_(std::move(options.resources)), scheduler_(std::make_unique<Scheduler>(*this)) {
    resetGlobals();
    currentWorld() = this;
    scenes_.push_back(std::make_unique<Scene>(*this, "Persistent", true));
    persistent_ = scenes_.back().get();
    persistent_->loaded_ = true;
}

World::~World() {
    // Destroy everything the way an unload would, so destroy hooks run while the world still stands.
    for (auto& s : scenes_) {
        // A copy, because destroyNow() erases each root from roots_ through detach().
        auto roots = s->roots_;
        for (Object* r : roots)
            if (r->alive()) destroyNow(*r);
    }
    // Modules must outlive this step: freeObject() calls forget() on each of them.
    freeDestroyed();
    scheduler_.reset();
    objects_.clear();
    freed_.clear();
    modules_.clear();
    // A world constructed later may already have taken the place, and then it must stay current.
    if (currentWorld() == this) currentWorld() = nullptr;
}

World& World::current() {
    if (!currentWorld()) throw MissingReference("there is no world");
    return *currentWorld();
}

World* World::currentOrNull() {
    return currentWorld();
}

Resources& World::resources() const {
    if (!resources_) throw MissingReference("this world has no content");
    return *resources_;
}

// Creating the loader changes the world's state: from then on hasResources() is true and
// resources() no longer throws.
Resources& World::contentFor() {
    // A world built in code still reads inline scenes; it gets a loader with no folder behind it.
    if (!resources_) resources_ = std::make_shared<Resources>(std::filesystem::path());
    return *resources_;
}

// Objects -----------------------------------------------------------------------------------------------

Object& World::adopt(std::unique_ptr<Object> o, Scene* scene, Object* parent) {
    Object& obj = *o;
    // Invariant: objects_[o.worldIndex_] holds o. freeObject() relies on it to remove an object
    // without searching, so whatever reorders objects_ has to update the index.
    obj.worldIndex_ = objects_.size();
    objects_.push_back(std::move(o));
    if (parent) {
        obj.parent_ = parent;
        obj.scene_ = parent->scene_;
        parent->children_.push_back(&obj);
    } else {
        // The scene argument counts only for roots; a child takes its parent's scene. Nothing is
        // activated here, so create() follows up with updateActivity().
        obj.scene_ = scene ? scene : &activeScene();
        obj.scene_->roots_.push_back(&obj);
    }
    return obj;
}

Object& World::create(std::string name, Scene* scene) {
    Object& o = adopt(std::make_unique<Object>(*this, std::move(name)), scene, nullptr);
    // A scene still being built has active_ false, so an object created in it stays asleep until
    // buildScene() wakes the roots.
    o.updateActivity(o.scene_->active_);
    return o;
}

Object& World::create(std::string name, Object& parent) {
    Object& o = adopt(std::make_unique<Object>(*this, std::move(name)), nullptr, &parent);
    o.updateActivity(parent.activeInHierarchy());
    return o;
}

// While an unload is destroying a scene, that scene wins, so objects made by destroy hooks land
// where destroyAllOf() will find them. Otherwise an active scene that is unset, dead or unloading
// falls back to the persistent one.
Scene& World::activeScene() {
    if (unloadingNow_) return *unloadingNow_;
    return active_ && active_->alive() && !active_->unloading_ ? *active_ : *persistent_;
}

void World::setActiveScene(Scene& scene) {
    active_ = &scene;
}

std::vector<Scene*> World::scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (!s->unloading_) out.push_back(s.get());
    return out;
}

// The persistent scene cannot be found by name. If several scenes share a name, the one added
// first is returned.
Scene* World::findScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && !s->unloading_ && !s->persistent_) return s.get();
    return nullptr;
}

bool World::sceneExists(std::string_view name) const {
    return resources_ && resources_->sceneExists(name);
}

// Rewrites only the scene pointers down the tree. The roots_ lists are untouched, so the caller
// has to keep them in step.
void World::moveToScene(Object& o, Scene* scene) {
    o.scene_ = scene;
    for (Object* child : o.children_)
        moveToScene(*child, scene);
}

Object* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->alive() && o->activeInHierarchy() && o->tag_ == tag) return o.get();
    return nullptr;
}

// Compares scene roots only, inactive ones included; children are not looked at.
Object* World::findObject(std::string_view name) const {
    for (Scene* s : scenes())
        for (Object* r : s->roots())
            if (r->alive() && r->name() == name) return r;
    return nullptr;
}

// Lifecycle ---------------------------------------------------------------------------------------------

void World::wakeComponent(Component& c) {
    if (c.awake_ || !c.alive()) return;
    // Set before the hook runs, so a hook that throws or comes back here does not wake the
    // component twice.
    c.awake_ = true;
    guarded(c, "wake", [&] { c.wake(); });
}

void World::enableComponent(Component& c) {
    // Enabling needs a component that has woken, is switched on itself and sits on an object
    // active in its hierarchy. enabledRan_ records that enable ran, so that disable is paired with
    // it.
    if (!c.awake_ || c.enabledRan_ || !c.enabled_ || !c.alive() || !c.object().activeInHierarchy()) return;
    c.enabledRan_ = true;
    // Registered before the enable hook, so a hook that disables its own component finds the list
    // entries to remove.
    registerHooks(c);
    guarded(c, "enable", [&] { c.enable(); });
    if (!c.started_) startQueue_.emplace_back(&c);
}

void World::disableComponent(Component& c) {
    if (!c.enabledRan_) return;
    c.enabledRan_ = false;
    unregisterHooks(c);
    guarded(c, "disable", [&] { c.disable(); });
}

// Start runs once in a component's life; disabling and enabling it again does not repeat it. Both
// the start queue and runHook() come through here.
void World::startComponent(Component& c) {
    if (c.started_) return;
    c.started_ = true;
    guarded(c, "start", [&] { c.start(); });
}

void World::registerHooks(Component& c) {
    unsigned hooks = c.type().hooks();
    auto add = [&](HookList& list, int slot, unsigned bit) {
        if (!(hooks & bit) || c.hookSlot_[slot] >= 0) return;
        c.hookSlot_[slot] = int(list.items.size());
        list.items.push_back(&c);
    };
    add(stepHooks_, StepSlot, HookStep);
    // New entries go to the end whatever their step order, so the list must be sorted before the
    // next step.
    if (hooks & HookStep) stepHooks_.unsorted = true;
    add(frameHooks_, FrameSlot, HookFrame);
    add(lateHooks_, LateSlot, HookLateFrame);
}

void World::unregisterHooks(Component& c) {
    auto remove = [&](HookList& list, int slot) {
        int at = c.hookSlot_[slot];
        if (at < 0) return;
        // The entry is blanked, not erased, because runHook() may be walking this list by index
        // and an erase would shift later components past it. Removing B from [A, B, C] leaves [A,
        // null, C], and C keeps slot 2 until compactHooks() closes the gap and gives it slot 1.
        list.items[size_t(at)] = nullptr;
        list.dirty = true;
        c.hookSlot_[slot] = -1;
    };
    remove(stepHooks_, StepSlot);
    remove(frameHooks_, FrameSlot);
    remove(lateHooks_, LateSlot);
}

// Must not run while runHook() is walking a list, as positions change; frame() calls it after the
// last hook pass.
void World::compactHooks() {
    auto compact = [](HookList& list, int slot) {
        if (!list.dirty) return;
        std::erase(list.items, nullptr);
        for (size_t i = 0; i < list.items.size(); ++i)
            list.items[i]->hookSlot_[slot] = int(i);
        list.dirty = false;
    };
    compact(stepHooks_, StepSlot);
    compact(frameHooks_, FrameSlot);
    compact(lateHooks_, LateSlot);
}

void World::sortStepHooks() {
    if (!stepHooks_.unsorted) return;
    // Empty entries go first because the comparison dereferences both sides. The stable sort keeps
    // components of equal step order in the order they were registered.
    std::erase(stepHooks_.items, nullptr);
    std::stable_sort(stepHooks_.items.begin(), stepHooks_.items.end(), [](Component* a, Component* b) {
        return a->type().stepOrder() < b->type().stepOrder();
    });
    for (size_t i = 0; i < stepHooks_.items.size(); ++i)
        stepHooks_.items[i]->hookSlot_[StepSlot] = int(i);
    stepHooks_.unsorted = false;
    stepHooks_.dirty = false;
}

template <class F> void World::runHook(HookList& list, int slot, F call) {
    (void)slot;
    // Components enabled during the pass wait for the next one.
    size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c || !c->alive()) continue;
        if (!c->started_) startComponent(*c);
        // The start hook may have disabled or destroyed the component. If it was disabled and
        // enabled again, slot i is now empty and the component sits at the end of the list, so it
        // waits for the next pass.
        if (list.items[i] != c || !c->alive() || !c->enabledRan_) continue;
        call(*c);
    }
}

void World::runStartQueue() {
    while (!startQueue_.empty()) {
        // The queue is moved out because start hooks may enable more components, which append to
        // startQueue_; the outer loop starts those within the same call. A component disabled in
        // the meantime is dropped here and queued again by its next enable.
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& r : queue)
            if (Component* c = r.get(); c && c->enabledRan_) startComponent(*c);
    }
}

// Destruction -------------------------------------------------------------------------------------------

void World::markForDestruction(Object& o) {
    // Reads as absent at once; hooks run and memory is freed at the end of the frame.
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->destroying_ = true;
        x->markDestroyed();
        for (auto& c : x->components_)
            c->markDestroyed();
        for (Object* child : x->children_)
            stack.push_back(child);
    }
    // Only the top object is queued, since destroyNow() takes the whole subtree with it.
    doomedObjects_.push_back(&o);
}

void World::markForDestruction(Component& c) {
    c.markDestroyed();
    doomedComponents_.push_back(&c);
}

void World::runDestroyHooks(Object& o) {
    // Disable parent first, as a deactivation would, while everything below still stands; then destroy
    // children first, as a parent's destroy hook may still look at what it owned.
    runDisableHooks(o);
    runDestroyOnlyHooks(o);
}

// Routines and invokes are stopped on each component, even one that was never enabled; the disable
// hook runs only where enable did.
void World::runDisableHooks(Object& o) {
    for (auto& c : o.components_) {
        c->stopAllRoutines();
        c->cancelInvoke();
        if (c->enabledRan_) {
            c->enabledRan_ = false;
            unregisterHooks(*c);
            guarded(*c, "disable", [&] { c->disable(); });
        }
    }
    for (Object* child : o.children_)
        runDisableHooks(*child);
}

void World::runDestroyOnlyHooks(Object& o) {
    for (Object* child : o.children_)
        runDestroyOnlyHooks(*child);
    for (auto& c : o.components_) {
        // A component that never woke gets no destroy hook. The marks below matter for direct
        // calls of destroyNow(), such as a scene unload, where markForDestruction() has not set
        // them beforehand.
        if (c->awake_) guarded(*c, "destroy", [&] { c->destroy(); });
        c->markDestroyed();
    }
    o.activeInHierarchy_ = false;
    o.markDestroyed();
}

void World::detach(Object& o) {
    if (o.parent_)
        std::erase(o.parent_->children_, &o);
    else if (o.scene_)
        std::erase(o.scene_->roots_, &o);
}

void World::freeObject(Object& o) {
    // Children are not detached one by one, so children_ stays intact during this walk; only the
    // top of the subtree went through detach().
    for (Object* child : o.children_)
        freeObject(*child);
    for (size_t i = 0; i < modules_.size(); ++i)
        modules_[i].second->forget(o);
    size_t at = o.worldIndex_;
    if (at < objects_.size() && objects_[at].get() == &o) {
        std::unique_ptr<Object> owned = std::move(objects_[at]);
        // The last object fills the gap: freeing index 1 of 5 moves the object at index 4 to 1 and
        // updates its index. This is skipped when the freed object is itself last, because the
        // slot has just been emptied and has no index to write.
        if (at + 1 != objects_.size()) {
            objects_[at] = std::move(objects_.back());
            objects_[at]->worldIndex_ = at;
        }
        objects_.pop_back();
        owned->children_.clear();
        // Ownership passes to freed_, so raw pointers held further up the call stack stay valid
        // until freeDestroyed() clears it.
        freed_.push_back(std::move(owned));
    }
}

void World::destroyNow(Object& o) {
    if (o.destroying_ && !o.alive() && !o.activeInHierarchy_ && o.scene_ == nullptr) return;
    o.destroying_ = true;
    runDestroyHooks(o);
    detach(o);
    freeObject(o);
    // Writing to the object after freeObject() works because freed_ still owns it. The null scene
    // marks it as done, which freeDestroyed() and destroyAllOf() check before calling this.
    o.scene_ = nullptr;
}

void World::destroyNow(Component& c) {
    Object& o = c.object();
    c.stopAllRoutines();
    c.cancelInvoke();
    if (c.enabledRan_) {
        c.enabledRan_ = false;
        unregisterHooks(c);
        guarded(c, "disable", [&] { c.disable(); });
    }
    if (c.awake_) guarded(c, "destroy", [&] { c.destroy(); });
    c.markDestroyed();
    auto it =
        std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != o.components_.end()) {
        // The memory is kept until the end of freeDestroyed(), as the component may be destroying
        // itself from one of its own hooks.
        doomedComponentMemory_.push_back(std::move(*it));
        o.components_.erase(it);
    }
}

void World::freeDestroyed() {
    // Hooks run here may mark more objects or components, so both queues are moved out and the
    // loop repeats until they stay empty. Memory is released only afterwards, because the queues
    // hold raw pointers that may lead into objects already taken apart.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        auto objects = std::move(doomedObjects_);
        doomedObjects_.clear();
        for (Object* o : objects)
            if (o->scene_) destroyNow(*o);
        auto components = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (Component* c : components)
            destroyNow(*c);
    }
    freed_.clear();
    doomedComponentMemory_.clear();
}

// Scenes ------------------------------------------------------------------------------------------------

std::shared_ptr<AsyncOperation> World::loadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    auto pending = std::make_unique<PendingScene>();
    pending->name = std::move(name);
    pending->operation = op;
    // runSceneChanges() takes only requests from an earlier frame: one made during frame 10 fails
    // 10 < 10 and is carried out at the start of frame 11.
    pending->requestedFrame = time_.frameCount;
    pendingScenes_.push_back(std::move(pending));
    return op;
}

// Unloads share the queue and carry a name too, so they have to be filtered out.
bool World::sceneLoading(std::string_view name) const {
    return std::any_of(pendingScenes_.begin(), pendingScenes_.end(),
                       [&](const auto& p) { return !p->unload && p->name == name; });
}

std::shared_ptr<AsyncOperation> World::unloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<AsyncOperation>();
    // Refused requests come back already finished and unsuccessful, with nothing queued. Marking
    // the scene as unloading below means a second request for it ends here as well.
    if (scene.persistent_ || scene.unloading_) {
        op->done_ = true;
        op->succeeded = false;
        return op;
    }
    // Hidden from searches at once; its objects go at the start of the next frame, before any load wakes.
    scene.unloading_ = true;
    auto pending = std::make_unique<PendingScene>();
    pending->name = scene.name_;
    pending->unload = &scene;
    pending->operation = op;
    pending->requestedFrame = time_.frameCount;
    pendingScenes_.push_back(std::move(pending));
    return op;
}

void World::runSceneChanges() {
    if (pendingScenes_.empty()) return;
    std::vector<std::unique_ptr<PendingScene>> ready, waiting;
    for (auto& p : pendingScenes_)
        (p->requestedFrame < time_.frameCount ? ready : waiting).push_back(std::move(p));
    // Put back before any hook runs, so that requests made by waking or dying objects join the
    // live queue and wait for the next frame.
    pendingScenes_ = std::move(waiting);
    // Unloads first, so the old level is gone before the new one wakes.
    std::stable_partition(ready.begin(), ready.end(), [](auto& p) { return p->unload != nullptr; });
    for (auto& p : ready) {
        if (p->unload) {
            Scene* s = p->unload;
            destroyAllOf(*s);
            s->loaded_ = false;
            // activeScene() then falls back to the persistent scene until another one is loaded or
            // set.
            if (active_ == s) active_ = nullptr;
            auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& x) { return x.get() == s; });
            if (it != scenes_.end()) {
                (*it)->markDestroyed();
                // The scene object outlives its removal from scenes_ until the end of the frame,
                // when retiredScenes_ is cleared.
                retiredScenes_.push_back(std::move(*it));
                scenes_.erase(it);
            }
        } else {
            Scene* s = loadScene(p->name);
            p->operation->scene.reset(s);
            p->operation->succeeded = s != nullptr;
        }
        // Set last, so whoever sees the operation done also sees its scene and success flag.
        p->operation->done_ = true;
    }
}

void World::destroyAllOf(Scene& s) {
    // Destroy hooks may make objects (an effect, a pickup); they land in this scene and go with it.
    constexpr int maximumRounds = 8;
    unloadingNow_ = &s;
    for (int round = 0; !s.roots_.empty(); ++round) {
        // Rounds 0 to 7 destroy whatever roots are present. If some remain after those eight
        // passes, they are kept alive instead.
        if (round == maximumRounds) {
            log::error("scene \"{}\": its objects' destroy hooks keep making new ones; the last are kept",
                       s.name());
            unloadingNow_ = nullptr;
            for (Object* r : std::vector<Object*>(s.roots_))
                r->keepAcrossLoads();
            break;
        }
        auto roots = s.roots_;
        // A hook of an earlier root may already have destroyed this one; its scene is then null,
        // while freed_ keeps the pointer valid.
        for (Object* r : roots)
            if (r->scene_) destroyNow(*r);
    }
    unloadingNow_ = nullptr;
}

// Loads synchronously: wake and enable hooks have run by the time it returns. The name \"level1\"
// reads scenes/level1.json; missing content or an unreadable file is logged and gives null.
Scene* World::loadScene(std::string name) {
    if (!resources_) {
        log::error("cannot load scene \"{}\": this world has no content", name);
        return nullptr;
    }
    std::string file = "scenes/" + name + ".json";
    auto value = resources_->readValue(file);
    if (!value) {
        log::error("cannot load scene \"{}\"", name);
        return nullptr;
    }
    return &buildScene(std::move(name), *value, file);
}

Scene& World::loadSceneFromText(std::string name, std::string_view json) {
    // Copied before name is moved away; here the scene name stands in for the file name in
    // reports.
    std::string file = name;
    Value v = parseContent(json, file);
    return buildScene(std::move(name), v, file);
}

Scene& World::buildScene(std::string name, const Value& content, std::string_view file) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), false));
    Scene& s = *scenes_.back();
    // Keeps objects asleep while the loader fills the scene, so wake hooks run only once all of
    // its authored objects exist.
    s.active_ = false;
    // Null is a file that could not be read, already reported.
    if (!content.isMembers() && !content.isNull())
        contentFor().report(
            {std::string(file), "", "a scene file must be an object with a list of \"objects\""});
    const Value* objects = content.find("objects");
    contentFor().build(*this, objects ? *objects : Value(ValueList{}), &s, nullptr, file);
    // Set before waking, so that objects created by wake hooks go into the new scene. Those
    // activate themselves in create(), which is why the copied root list below may miss them.
    active_ = &s;
    s.active_ = true;
    // Wake parent first, in authored order; a root deactivated meanwhile keeps its children asleep.
    auto roots = s.roots_;
    for (Object* r : roots)
        if (r->scene_ == &s) r->updateActivity(true);
    s.loaded_ = true;
    return s;
}

// The frame ---------------------------------------------------------------------------------------------

void World::frame(double realSeconds) {
    const Clock::time_point frameStart = Clock::now();
    cost_ = {};
    // Kept above zero even if the caller passes zero or a negative duration.
    float dt = float(std::max(realSeconds, 1e-6));
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    // A running average that weighs the newest frame by a fifth: 0.016 followed by 0.032 gives
    // 0.0192. While it is still zero it takes the current value directly.
    time_.smoothDeltaTime =
        time_.smoothDeltaTime == 0 ? time_.deltaTime : time_.smoothDeltaTime * 0.8f + time_.deltaTime * 0.2f;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup = host_->realtime();

    phase_ = Phase::SceneChanges;
    runSceneChanges();
    // What was enabled since the last frame starts before input reaches it: a tap in its first frame finds
    // it ready.
    runStartQueue();
    phase_ = Phase::Input;
    runModules(&Module::beginFrame);

    phase_ = Phase::Steps;
    // Drained again before each of the next phases, as the hooks and modules of the previous one
    // may have enabled components.
    runStartQueue();
    runSteps();

    phase_ = Phase::Frame;
    runStartQueue();
    runHook(frameHooks_, FrameSlot, [](Component& c) { guarded(c, "frame", [&] { c.frame(); }); });
    scheduler_->resumeFrame();
    runModules(&Module::animate);

    phase_ = Phase::Late;
    runStartQueue();
    runHook(lateHooks_, LateSlot, [](Component& c) { guarded(c, "lateFrame", [&] { c.lateFrame(); }); });
    runModules(&Module::afterLateFrame);

    phase_ = Phase::Render;
    const Clock::time_point renderStart = Clock::now();
    runModules(&Module::render);
    // Cleared after rendering, so a request holds for the whole of one render pass.
    drawnFrameRequested_ = false;
    cost_.renderMs = millisecondsSince(renderStart);

    phase_ = Phase::EndOfFrame;
    runStartQueue();
    scheduler_->resumeEndOfFrame();
    runModules(&Module::endOfFrame);
    freeDestroyed();
    scheduler_->collect();
    compactHooks();
    // What only an unloaded scene used goes with it, now that its objects are freed.
    if (!retiredScenes_.empty() && resources_) resources_->releaseUnused();
    retiredScenes_.clear();
    phase_ = Phase::Idle;
    cost_.totalMs = millisecondsSince(frameStart);
}

void World::runSteps() {
    // While paused, the accumulator keeps its remainder for when time resumes.
    if (time_.timeScale <= 0) {
        time_.stepAlpha = 1;
        return;
    }
    // The cap drops time beyond maxCatchUp, so one very long frame does not cause an unbounded
    // burst of steps.
    stepAccumulator_ = std::min(stepAccumulator_ + double(time_.deltaTime), double(Time::maxCatchUp));
    float frameDelta = time_.deltaTime, frameTime = time_.time;
    bool any = false;
    // The small tolerance lets a step run when rounding leaves the sum a hair short of a full
    // step.
    while (stepAccumulator_ + 1e-7 >= Time::fixedStep) {
        if (!any) {
            runModules(&Module::beforeSteps);
            any = true;
        }
        stepAccumulator_ -= Time::fixedStep;
        time_.inStep = true;
        // During a step, deltaTime and time report step values, so the same reads work in step
        // hooks and frame hooks. The frame's own values are restored after the loop.
        time_.deltaTime = Time::fixedStep;
        time_.fixedTime += Time::fixedStep;
        time_.time = time_.fixedTime;
        sortStepHooks();
        runHook(stepHooks_, StepSlot, [](Component& c) { guarded(c, "step", [&] { c.step(); }); });
        const Clock::time_point physicsStart = Clock::now();
        runModules(&Module::physicsStep);
        runModules(&Module::afterStep);
        cost_.physicsMs += millisecondsSince(physicsStart);
        // Resumed before inStep is cleared, so these routines still see step time.
        scheduler_->resumeAfterStep();
        time_.inStep = false;
    }
    time_.deltaTime = frameDelta;
    time_.time = frameTime;
    // The fraction of a step left over. With a step of 0.02 and 0.05 accumulated, two steps run,
    // 0.01 remains and the alpha is 0.5.
    time_.stepAlpha = float(stepAccumulator_ / Time::fixedStep);
}

// The condition is tested before each frame and once more after the last, so even a maxFrames of
// zero tests it. A FakeHost clock is advanced by hand before each frame; other hosts keep their
// own time.
bool World::runUntil(const std::function<bool()>& done, int maxFrames, double fps) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (auto* fake = dynamic_cast<FakeHost*>(host_.get())) fake->advance(1.0 / fps);
        frame(1.0 / fps);
    }
    return done();
}

void World::runFrames(int count, double fps) {
    runUntil([] { return false; }, count, fps);
}

// Modules run in the order they were added. Types are not checked for duplicates, and findModule()
// returns the first match.
void World::addModule(std::type_index type, std::unique_ptr<Module> module) {
    modules_.emplace_back(type, std::move(module));
}

void World::runModules(void (Module::*hook)()) {
    // By index: a hook may add a module (the first tween adds the tween runner), which joins in at once.
    for (size_t i = 0; i < modules_.size(); ++i)
        (modules_[i].second.get()->*hook)();
}

void World::requestQuit() {
    if (quitRequested_) return;
    // Set before raising, so a handler that asks to quit again returns at once. This only records
    // the request and notifies; frame() does not test the flag.
    quitRequested_ = true;
    onQuit.raise();
}

} // namespace engine
