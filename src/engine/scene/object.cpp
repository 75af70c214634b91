/*
 * Keeps the object tree, its components and the activity that flows down it. An object is active
 * when its own flag is set, it is not being destroyed, and its parent (or, for a root, its scene)
 * is active. A change to the flag or the parent ends in `updateActivity`, which runs component
 * hooks and then descends to the children. Those hooks may change the tree or the object itself,
 * so loops recheck state or walk copies.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    updateActivity(parent_ ? parent_->activeInHierarchy_ : scene_ && scene_->active_);
}

void Object::refreshActivity() {
    updateActivity(parent_ ? parent_->activeInHierarchy_ : scene_ && scene_->active_);
}

void Object::updateActivity(bool parentActive) {
    bool nowActive = parentActive && activeSelf_ && !destroying_;
    // An unchanged result ends the walk here: switching on a parent whose child has its own flag
    // off leaves that child's whole subtree untouched.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    if (nowActive) {
        // Components added while the object was inactive wake at its next activation, like the rest.
        awake_ = true;
        // The size is read on every pass because a hook may add components, and the loop ends if a
        // hook deactivates the object. A separate loop enables them, so every component present
        // has woken before the first is enabled.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            world_.wakeComponent(*components_[i]);
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            world_.enableComponent(*components_[i]);
    } else {
        for (auto& c : components_) {
            // Routines end before the component is disabled, so its disable hook does not find
            // them still running.
            c->stopAllRoutines();
            world_.disableComponent(*c);
        }
    }
    // A child list may change while the children wake; walk a copy, and stop if this object went
    // inactive meanwhile.
    auto children = children_;
    for (Object* child : children) {
        // A hook may have moved this child to another parent, which then decides its activity.
        if (child->parent_ != this) continue;
        if (nowActive && !activeInHierarchy_) break;
        child->updateActivity(activeInHierarchy_);
    }
}

void Object::setParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so it also refuses an object as its own parent. It runs
    // before anything is changed, so a throw leaves the tree as it was.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) throw MissingReference("an object cannot become a child of its own child");
    // Read while the old parent is still linked, since the world pose depends on it.
    glm::vec3 position = transform_.position();
    glm::quat rotation = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();

    if (parent_)
        std::erase(parent_->children_, this);
    else if (scene_)
        std::erase(scene_->roots_, this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        world_.moveToScene(*this, parent->scene_);
    } else {
        // A detached object becomes a root of the scene it was already in.
        Scene* target = scene_ ? scene_ : &world_.activeScene();
        target->roots_.push_back(this);
        world_.moveToScene(*this, target);
    }
    if (keepWorldPose) {
        glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1);
        glm::vec3 local = scale;
        // World scale 6 under a parent of scale 2 gives local scale 3. A parent scale of 0 on an
        // axis cannot be divided by, so the world scale is used there.
        for (int i = 0; i < 3; ++i)
            local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        transform_.localScale_ = local;
        transform_.setRotation(rotation);
        transform_.setPosition(position);
    } else {
        // The local values stay the same, but the world pose they give under the new parent does
        // not.
        transform_.markMoved();
    }
    updateActivity(parent ? parent->activeInHierarchy_ : scene_ && scene_->active_);
}

Object& Object::child(size_t index) const {
    return *at(const_cast<std::vector<Object*>&>(children_), long(index));
}

size_t Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    return size_t(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::setSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(list, this);
    // Clamped after the removal, so the index counts the list without this object: in A, B, C,
    // moving A to 2 gives B, C, A.
    index = std::min(index, list.size());
    list.insert(list.begin() + long(index), this);
}

void Object::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    setSiblingIndex(list.size());
}

// Walks a path relative to this object: "../Hero" goes to the parent, then to its child Hero. An
// empty path, "." and doubled slashes stay where they are; ".." above a root gives null.
Object* Object::find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
            continue;
        }
        const Object* next = nullptr;
        // Among live children with the same name, the first in sibling order is taken.
        for (Object* c : at->children_)
            if (c->alive() && c->name_ == part) {
                next = c;
                break;
            }
        at = next;
    }
    return const_cast<Object*>(at);
}

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* p = this; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

Component& Object::add(const Type& type) {
    if (!type.isComponent() || !type.creatable())
        throw MissingReference("\"" + type.name() + "\" is not a component type that can be added");
    return addComponent(type.cppType());
}

Component& Object::addComponent(std::type_index cpp) {
    const Type& type = TypeRegistry::get(cpp);
    std::unique_ptr<Reflected> made = type.create();
    // Checked while `made` still owns the instance, so the throw frees it; ownership passes on
    // after that.
    auto* raw = dynamic_cast<Component*>(made.get());
    if (!raw) throw MissingReference("\"" + type.name() + "\" is not a component");
    made.release();
    std::unique_ptr<Component> c(raw);
    // Both are set before any hook runs, because `type()`, `object()` and `describe()` read them.
    c->object_ = this;
    c->type_ = &type;
    components_.push_back(std::move(c));
    if (activeInHierarchy_) {
        world_.wakeComponent(*raw);
        // Asked again because the wake hook may have deactivated the object.
        if (activeInHierarchy_) world_.enableComponent(*raw);
    }
    return *raw;
}

// A component of a derived type matches too; with several, the one added first is returned.
Component* Object::componentOfType(const Type& type) const {
    for (auto& c : components_)
        if (c->alive() && c->type().isA(type)) return c.get();
    return nullptr;
}

void Object::sendMessage(std::string_view name, std::span<const Value> args) {
    // Copy: a receiver may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_)
        receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        // Each component runs at most one operation, the first overload that accepts the
        // arguments. Having none is not an error.
        for (const Operation* op : c->type().findOperations(name))
            if (op->accepts(args)) {
                try {
                    op->invoke(*c, args);
                } catch (const std::exception& e) {
                    log::error("{}: {}: {}", c->describe(), name, e.what());
                }
                break;
            }
    }
}

// Moves the whole tree this object belongs to, since a child cannot be in another scene than its
// parent.
void Object::keepAcrossLoads() {
    Object& top = root();
    if (top.scene_ == &world_.persistentScene()) return;
    if (top.parent_) return;
    std::erase(top.scene_->roots_, &top);
    world_.persistentScene().roots_.push_back(&top);
    world_.moveToScene(top, &world_.persistentScene());
}

// Marks the object for the world to destroy later, whereas `destroyImmediate` has it done within
// the call. Null or an object no longer alive is ignored by both.
void destroy(Object* object) {
    if (object && object->alive()) object->world().markForDestruction(*object);
}

void destroy(Component* component) {
    if (component && component->alive()) component->world().markForDestruction(*component);
}

void destroyImmediate(Object* object) {
    if (object && object->alive()) object->world().destroyNow(*object);
}

void destroyImmediate(Component* component) {
    if (component && component->alive()) component->world().destroyNow(*component);
}

} // namespace engine
