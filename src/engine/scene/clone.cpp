// Copies of live subtrees and of templates.

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <unordered_map>

namespace engine {
namespace {

/// Maps what the original tree refers to onto the copy; outside references stay as they are.
class CopyMap : public SaveContext {
public:
    // From each original object or component to its copy. It must be complete before any field is
    // written through `reference`.
    std::unordered_map<const Referable*, Referable*> map;
    Value reference(const Referable* target) override {
        auto it = map.find(target);
        return Value(it != map.end() ? it->second : const_cast<Referable*>(target));
    }
};

/// Reads the copied values; references arrive as handles, so nothing needs linking later.
class CopyReader : public LoadContext {
public:
    explicit CopyReader(const Object& at) : at_(at) {}
    void error(std::string message) override { log::error("copy of {}: {}", at_.path(), message); }
    // Runs the step on the spot, while everything it captured is still alive.
    void link(std::function<void()> step) override { step(); }
    Object* findObject(std::string_view) override { return nullptr; }
    Reflected* loadAsset(std::string_view path, const Type& type) override {
        return at_.world().hasResources() ? at_.world().resources().load(path, type) : nullptr;
    }

private:
    const Object& at_;
};

} // namespace

// Works in passes: build all objects and components, restore the world pose if asked, copy the
// fields, then activate. Copying fields during the first pass would miss references to objects not
// built yet.
Object& World::clone(const Object& original, Object* parent, bool keepWorldPose) {
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> components;

    // First the objects and their components, so references anywhere in the tree can be mapped.
    auto copyTree = [&](auto& self, const Object& from, Object* under, Scene* scene) -> Object& {
        // A scene is given just for a copy without a parent; children are placed by their parent
        // alone.
        Object& to = adopt(std::make_unique<Object>(*this, from.name()), scene, under);
        to.activeSelf_ = from.activeSelf_;
        to.layer_ = from.layer_;
        to.tag_ = from.tag_;
        to.transform_.localPosition_ = from.transform_.localPosition_;
        to.transform_.localRotation_ = from.transform_.localRotation_;
        to.transform_.localScale_ = from.transform_.localScale_;
        to.transform_.markMoved();
        map.map[&from] = &to;
        for (auto& c : from.components_) {
            // Dead components and children are left out of the copy and of the map, so a reference
            // to one still points at the original.
            if (!c->alive()) continue;
            Component& made = to.addComponent(c->type().cppType());
            made.enabled_ = c->enabled_;
            map.map[c.get()] = &made;
            components.emplace_back(c.get(), &made);
        }
        for (Object* child : from.children_)
            if (child->alive()) self(self, *child, &to, nullptr);
        return to;
    };
    // Without a parent the copy becomes a root of the active scene, which need not be the
    // original's scene.
    Object& root = copyTree(copyTree, original, parent, parent ? nullptr : &activeScene());
    // Local values were copied as they are. An original at local x = 2 under an unrotated,
    // unscaled parent at x = 10 would land at 2 as a root; this puts it back at 12. Scale is not
    // adjusted.
    if (keepWorldPose) {
        root.transform_.setPosition(original.transform().position());
        root.transform_.setRotation(original.transform().rotation());
    }
    for (auto& [from, to] : components) {
        CopyReader reader(to->object());
        from->type().forEachField([&](const Field& f) {
            try {
                // Each field makes a round trip through a Value, with references swapped by the
                // map on the way out. A field that throws is logged and the next one is still
                // copied.
                f.read(*to, f.write(*from, map), reader);
            } catch (const std::exception& e) {
                reader.error(f.name + ": " + e.what());
            }
        });
    }
    // Left until the end so that the hooks run by activation see the copied fields.
    root.refreshActivity();
    return root;
}

Object* World::instantiate(std::string_view templatePath, Object* parent) {
    return contentFor().instantiate(*this, templatePath, parent);
}

} // namespace engine
