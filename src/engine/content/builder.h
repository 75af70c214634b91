#pragma once
// Turns the object entries of a scene or template file into objects (internal to the content loader).
//
// An entry:
//   {"name": "Gate", "position": [41, 2, 0], "rotation": 15, "scale": [1, 1], "layer": 8, "tag": "Player",
//    "active": false,
//    "components": {"Door": {"openSeconds": 2}, "BoxCollider": {"size": [2, 1]}, "BoxCollider#2": {...}},
//    "children": [ ...entries... ]}
// or an instance of a template, with overrides:
//   {"name": "Gate", "template": "Castle/Gate", "position": [41, 2],
//    "set": {"Door": {"openSeconds": 4}, "Hinge/Arm:Animator": {"speed": 2}},
//    "components": {...added...}, "children": [...added...]}

#include "engine/base/codec.h"
#include "engine/content/resources.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Component;

class Builder {
public:
    Builder(Resources& resources, World& world, std::string file)
        : resources_(resources), world_(world), file_(std::move(file)) {}

    /// Builds entries under a parent or at a scene's root; nothing is activated.
    std::vector<Object*> build(const Value& entries, Scene* scene, Object* parent);
    /// Runs the deferred links (references that point forward).
    void finish();

    void error(const Object* at, const std::string& where, const std::string& message);
    Object* resolve(const Object& from, std::string_view path) const;
    Resources& resources() { return resources_; }
    void addLink(std::function<void()> link) { links_.push_back(std::move(link)); }

private:
    Object* buildEntry(const Value& entry, Scene* scene, Object* parent);
    Object* buildFromTemplate(const std::string& path, const Value& entry, Scene* scene, Object* parent);
    void applyPlacement(Object& o, const Value& entry);
    void applyComponents(Object& o, const Value& components);
    void applyOverrides(Object& root, const Value& set);
    void readFields(Object& o, Component& c, const Value& fields);

    Resources& resources_;
    World& world_;
    std::string file_;
    std::vector<Object*> roots_;
    std::vector<std::function<void()>> links_;
    std::vector<std::unique_ptr<LoadContext>> contexts_;
    std::vector<std::string> templateStack_;
};

} // namespace engine
