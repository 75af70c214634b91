#pragma once
// A scene object: a name, a transform, a layer and a tag, components and children. The world owns objects;
// what stores one holds a Ref<Object>.
//
// Activity: an object is active in the hierarchy when it and all its parents are active. Objects wake parent
// first, in authored order, at their first activation and inside the call that activates them; activity is
// checked again for each, so an object that deactivates itself while waking keeps its children asleep.

#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "engine/scene/transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class Scene;
class Type;
class World;

class Object final : public Referable {
    friend class Transform;

public:
    Object(World& world, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// "Root/Child/Grandchild", for messages.
    std::string path() const;
    std::string describe() const override { return path(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Wakes and enables (or disables) synchronously, before returning.
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy. Child order is stable and includes inactive children.
    Object* parent() const { return parent_; }
    /// Keeps the world pose unless told otherwise; moves the object into the new parent's scene.
    void setParent(Object* parent, bool keepWorldPose = true);
    const std::vector<Object*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object& child(size_t index) const;
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    /// A descendant by path of names, "Arm/Hand"; null when absent.
    Object* find(std::string_view path) const;
    bool isChildOf(const Object& ancestor) const;
    Object& root();

    Scene& scene() const { return *scene_; }
    World& world() const { return world_; }

    // Components.
    template <class T> T& add() { return static_cast<T&>(addComponent(typeid(T))); }
    Component& add(const Type& type);
    /// The first component that is a T (a class, a base or an interface); null when none.
    template <class T> T* component() const;
    template <class T> std::vector<T*> components() const;
    /// Searches this object, then its children depth first in order; inactive children are skipped unless
    /// asked for.
    template <class T> T* componentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> componentsInChildren(bool includeInactive = false) const;
    /// This object, then each parent.
    template <class T> T* componentInParent() const;
    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components_; }
    Component* componentOfType(const Type& type) const;

    /// Calls the operation `name` on every component of this object that has one (messages are synchronous
    /// and re-entrant). Components without it are skipped; nothing happens when none has it.
    void sendMessage(std::string_view name, std::span<const Value> args = {});
    void sendMessage(std::string_view name, const Value& arg) {
        sendMessage(name, std::span<const Value>(&arg, 1));
    }

    /// Marks the object to survive scene loads: it moves into the world's persistent scene.
    void keepAcrossLoads();

    bool destroying() const { return destroying_; }

    /// For the loader: sets the own flag without waking or disabling anything, then `refreshActivity`
    /// applies it.
    void setActiveQuietly(bool active) { activeSelf_ = active; }
    void refreshActivity();

private:
    friend class World;
    friend class Component;
    friend class Scene;
    friend class Builder;
    Component& addComponent(std::type_index cpp);
    template <class T> void collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    void updateActivity(bool parentActive);
    void wakeTree();

    World& world_;
    std::string name_;
    Transform transform_{*this};
    int layer_ = 0;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool awake_ = false;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    size_t worldIndex_ = 0;
};

/// Marks an object or a component for destruction at the end of the frame; it reads as absent at once.
void destroy(Object* object);
void destroy(Component* component);
/// Runs the destroy hooks now; memory is still freed only between frames.
void destroyImmediate(Object* object);
void destroyImmediate(Component* component);

} // namespace engine

#include "engine/scene/object_inl.h"
