/*
 * Builds objects in a World from parsed entry values. Each entry starts as a fresh object or an
 * expanded template, then takes its own placement, components, children and overrides, in that
 * order; children and template bodies go through the same steps recursively. References that
 * cannot be settled while objects are still being made are queued as links, and finish() runs them
 * once build() is done. Most problems are reported to Resources with the file and object
 * concerned, and building goes on with the next field, component or entry.
 */
#include "engine/content/builder.h"

#include "engine/base/log.h"
#include "engine/content/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {
namespace {

/// Reading context of one component's fields: paths are relative to its object.
class FieldContext : public LoadContext {
public:
    FieldContext(Builder& b, Object& o, std::string where)
        : builder_(b), object_(o), where_(std::move(where)) {}
    void setField(std::string f) { field_ = std::move(f); }
    void error(std::string message) override { builder_.error(&object_, where_ + "." + field_, message); }
    void link(std::function<void()> step) override {
        // The field name at link time is that of the field that asked.
        std::string field = field_;
        // The stored step uses this context through a raw pointer, so the context must outlive the
        // queue; readFields hands it to the builder for that reason.
        builder_.addLink([this, field, step = std::move(step)] {
            field_ = field;
            step();
        });
    }
    Object* findObject(std::string_view path) override { return builder_.resolve(object_, path); }
    Reflected* loadAsset(std::string_view path, const Type& type) override {
        // A failed load is reported against the current field and still returns null, so the
        // reading code has to cope with null.
        Reflected* r = builder_.resources().load(path, type);
        if (!r) error("cannot load \"" + std::string(path) + "\"");
        return r;
    }

private:
    Builder& builder_;
    Object& object_;
    std::string where_;
    std::string field_;
};

// The members an entry may have. Any other key is reported by buildEntry, but the object is still
// built.
const char* const placementKeys[] = {"name", "template", "position",   "rotation", "scale", "layer",
                                     "tag",  "active",   "components", "children", "set"};

bool isKnownKey(std::string_view key) {
    return std::find(std::begin(placementKeys), std::end(placementKeys), key) != std::end(placementKeys);
}

/// "BoxCollider#2" names the second BoxCollider of an object.
std::pair<std::string, int> splitOrdinal(const std::string& key) {
    auto hash = key.find('#');
    if (hash == std::string::npos) return {key, 1};
    // atoi yields 0 when no digits follow, and the lower bound lifts that to 1: "Door#2" gives
    // {"Door", 2}, while "Door#0" and "Door#x" give {"Door", 1}.
    return {key.substr(0, hash), std::max(1, std::atoi(key.c_str() + hash + 1))};
}

// Counts from 1 over live components that pass isA(type), so a component of a derived type counts
// too. The count drops only on a match, because the tests before it short-circuit. Null when there
// are fewer than n.
Component* nthOfType(Object& o, const Type& type, int n) {
    for (auto& c : o.allComponents())
        if (c->alive() && c->type().isA(type) && --n == 0) return c.get();
    return nullptr;
}

} // namespace

void Builder::error(const Object* at, const std::string& where, const std::string& message) {
    resources_.report(
        {file_, (at ? at->path() : std::string()) + (where.empty() ? "" : ": " + where), message});
}

// Walks the path one part at a time: a name goes down to a child, ".." goes up, and a leading '/'
// starts above the roots. `sceneLevel` is true exactly while `at` is null, meaning the walk stands
// above the roots. From a root Gate, "../Door" climbs to that level and then looks for Door among
// the roots. An empty path gives `from` itself.
Object* Builder::resolve(const Object& from, std::string_view path) const {
    auto findAmong = [](const std::vector<Object*>& list, std::string_view name) -> Object* {
        for (Object* o : list)
            if (o->alive() && o->name() == name) return o;
        return nullptr;
    };
    const Object* at = &from;
    bool sceneLevel = false;
    if (!path.empty() && path.front() == '/') {
        sceneLevel = true;
        at = nullptr;
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." are skipped, so "A//B" and "./A/B" both mean "A/B".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // There is nothing above the scene level, so a further ".." fails the whole lookup.
            if (sceneLevel) return nullptr;
            at = at->parent();
            if (!at) sceneLevel = true;
            continue;
        }
        if (sceneLevel) {
            // Above the roots: this build's roots first, then those of the scene it builds into.
            Object* next = findAmong(roots_, part);
            if (!next && from.alive()) next = findAmong(from.scene().roots(), part);
            if (!next) return nullptr;
            at = next;
            sceneLevel = false;
        } else {
            at = at->find(part);
            if (!at) return nullptr;
        }
    }
    // A path that ends above the roots, such as "/" alone, names no object.
    return sceneLevel ? nullptr : const_cast<Object*>(at);
}

// Null entries count as an empty list. An entry that fails is left out of the result, and those
// after it are still built.
std::vector<Object*> Builder::build(const Value& entries, Scene* scene, Object* parent) {
    std::vector<Object*> made;
    if (entries.isNull()) return made;
    if (!entries.isList()) {
        error(parent, "", "\"objects\" must be a list of objects");
        return made;
    }
    for (auto& entry : entries.asList())
        if (Object* o = buildEntry(entry, scene, parent)) {
            made.push_back(o);
            // A root is listed only after its whole entry is built, children included. A lookup
            // made during that time cannot find it through roots_, but a link run by finish() can.
            if (!parent) roots_.push_back(o);
        }
    return made;
}

// For a template instance this runs twice on the same object: first with the template's body,
// inside buildFromTemplate, then with the instance's own entry on top. Members of the instance
// therefore win over those of the template.
Object* Builder::buildEntry(const Value& entry, Scene* scene, Object* parent) {
    if (!entry.isMembers()) {
        error(parent, "", "an object entry must be a set of members");
        return nullptr;
    }
    Object* o = nullptr;
    if (const Value* t = entry.find("template"); t && t->isString()) {
        o = buildFromTemplate(t->asString(), entry, scene, parent);
        if (!o) return nullptr;
    } else {
        std::string name = "Object";
        if (const Value* n = entry.find("name"); n && n->isString()) name = n->asString();
        o = &world_.adopt(std::make_unique<Object>(world_, name), scene, parent);
    }
    for (auto& [key, v] : entry.asMembers())
        if (!isKnownKey(key)) error(o, key, "unknown member \"" + key + "\"");
    applyPlacement(*o, entry);
    if (const Value* c = entry.find("components")) applyComponents(*o, *c);
    // Children get a parent and no scene, and build() keeps them out of roots_ because the parent
    // is set.
    if (const Value* children = entry.find("children")) build(*children, nullptr, o);
    // Overrides come last so that they can reach components and children from the template as well
    // as those this entry has just added.
    if (const Value* set = entry.find("set")) applyOverrides(*o, *set);
    return o;
}

Object* Builder::buildFromTemplate(const std::string& path, const Value& entry, Scene* scene,
                                   Object* parent) {
    // Compared by resource path: "Loop", "Loop.json" and "Resources/Loop" are one template.
    std::string resource = resourcePathOf(path);
    // The stack holds the templates being expanded at this moment, so a cycle of any length is
    // refused: if A uses B and B uses A, the stack is [A, B] when A comes up again. Using one
    // template twice side by side is allowed, since the first use has been popped by then.
    if (std::find(templateStack_.begin(), templateStack_.end(), resource) != templateStack_.end()) {
        error(parent, "template", "template \"" + path + "\" includes itself");
        return nullptr;
    }
    const Value* body = resources_.templateValue(path);
    if (!body) {
        error(parent, "template", "no template \"" + path + "\"");
        return nullptr;
    }
    templateStack_.push_back(resource);
    // While the body is built, errors must name the template's file, for example
    // "Resources/Loop.json". The outer name is put back afterwards, so the rest of the instance
    // reports under its own file.
    std::string outerFile = std::exchange(file_, "Resources/" + resource + ".json");
    Object* o = buildEntry(*body, scene, parent);
    file_ = outerFile;
    templateStack_.pop_back();
    // buildEntry reads "name" only for fresh objects, so the instance's name has to replace the
    // template's here.
    if (o)
        if (const Value* n = entry.find("name"); n && n->isString()) o->setName(n->asString());
    return o;
}

// Only members present in the entry are applied. An absent one keeps what the object already has,
// which is how an instance inherits its template's placement.
void Builder::applyPlacement(Object& o, const Value& entry) {
    // Placement values refer to no other object or asset, so this context finds none and runs
    // links at once. It only has to report errors under the current key.
    struct Quiet : LoadContext {
        Builder& b;
        Object& o;
        std::string key;
        Quiet(Builder& b, Object& o) : b(b), o(o) {}
        void error(std::string m) override { b.error(&o, key, m); }
        void link(std::function<void()> s) override { s(); }
        Object* findObject(std::string_view) override { return nullptr; }
        Reflected* loadAsset(std::string_view, const Type&) override { return nullptr; }
    } ctx(*this, o);
    Transform& t = o.transform();
    if (const Value* p = entry.find("position")) {
        ctx.key = "position";
        // Starting from the current position keeps z when only two numbers are given: a template
        // at [1, 2, 5] placed at [41, 2] ends at [41, 2, 5].
        glm::vec3 v = t.localPosition();
        if (Codec<glm::vec3>::accepts(*p)) {
            auto given = p->asList();
            for (size_t i = 0; i < given.size(); ++i)
                v[int(i)] = float(given[i].asNumber());
            t.setLocalPosition(v);
        } else {
            ctx.error("expected [x, y] or [x, y, z]");
        }
    }
    if (const Value* r = entry.find("rotation")) {
        ctx.key = "rotation";
        glm::quat q;
        Codec<glm::quat>::read(*r, q, ctx);
        t.setLocalRotation(q);
    }
    if (const Value* s = entry.find("scale")) {
        ctx.key = "scale";
        // A single number scales all three axes alike.
        if (s->isNumber()) {
            t.setLocalScale(glm::vec3(float(s->asNumber())));
        } else if (Codec<glm::vec3>::accepts(*s)) {
            // Unlike position, missing axes start from 1 and not from the current scale, so [2, 3]
            // becomes [2, 3, 1] even over a template with another z.
            glm::vec3 v(1);
            auto& given = s->asList();
            for (size_t i = 0; i < given.size(); ++i)
                v[int(i)] = float(given[i].asNumber());
            t.setLocalScale(v);
        } else {
            ctx.error("expected a number, [x, y] or [x, y, z]");
        }
    }
    if (const Value* l = entry.find("layer")) {
        ctx.key = "layer";
        // A value that is neither number nor string stays at -1, as does an unknown name, so one
        // range check covers every bad case. The object then keeps its layer.
        int layer = -1;
        if (l->isNumber()) layer = int(l->asInt());
        if (l->isString()) layer = layerByName(l->asString());
        if (layer < 0 || layer > 31)
            ctx.error("unknown layer");
        else
            o.setLayer(layer);
    }
    if (const Value* tag = entry.find("tag"); tag && tag->isString()) o.setTag(tag->asString());
    // The flag is written straight to the member, in keeping with build() activating nothing.
    if (const Value* a = entry.find("active")) {
        if (a->kind() == Value::Kind::Bool)
            o.activeSelf_ = a->asBool();
        else
            error(&o, "active", "expected true or false");
    }
}

// Each key is a type name with an optional ordinal. A bad key is reported and skipped without
// affecting the others.
void Builder::applyComponents(Object& o, const Value& components) {
    if (!components.isMembers()) {
        error(&o, "components", "expected a set of members, one per component type");
        return;
    }
    for (auto& [key, fields] : components.asMembers()) {
        auto [typeName, ordinal] = splitOrdinal(key);
        const Type* type = Type::find(typeName);
        if (!type || !type->isComponent()) {
            error(&o, key, "unknown component type \"" + typeName + "\"");
            continue;
        }
        if (!type->creatable()) {
            error(&o, key, "\"" + typeName + "\" cannot be created");
            continue;
        }
        // A template's component of that type is overridden rather than added twice.
        Component* c = nthOfType(o, *type, ordinal);
        // nthOfType also matches derived types, so the exact comparison stops a derived component
        // from standing in for its base; a new one is added instead. An ordinal past the existing
        // ones also adds: "BoxCollider#2" on an object with one BoxCollider makes the second.
        if (!c || &c->type() != type) c = &o.add(*type);
        readFields(o, *c, fields);
    }
}

// Changes components that already exist and never adds one; a missing child or component is an
// error.
void Builder::applyOverrides(Object& root, const Value& set) {
    if (!set.isMembers()) {
        error(&root, "set", "expected a set of members");
        return;
    }
    for (auto& [key, fields] : set.asMembers()) {
        std::string path, typeKey = key;
        // Splitting at the last colon turns "Hinge/Arm:Animator" into the path "Hinge/Arm" and the
        // type "Animator". A key without a colon, such as "Door", targets the root itself.
        if (auto colon = key.rfind(':'); colon != std::string::npos) {
            path = key.substr(0, colon);
            typeKey = key.substr(colon + 1);
        }
        Object* target = path.empty() ? &root : root.find(path);
        if (!target) {
            error(&root, key, "no child \"" + path + "\"");
            continue;
        }
        auto [typeName, ordinal] = splitOrdinal(typeKey);
        const Type* type = Type::find(typeName);
        // There is no exact type check here, so naming a base type can reach a component of a
        // derived type.
        Component* c = type ? nthOfType(*target, *type, ordinal) : nullptr;
        if (!c) {
            error(target, key, "no component \"" + typeKey + "\" to set");
            continue;
        }
        readFields(*target, *c, fields);
    }
}

void Builder::readFields(Object& o, Component& c, const Value& fields) {
    // Null means no changes, so {"Door": null} under "components" gives a Door with its defaults.
    if (fields.isNull()) return;
    if (!fields.isMembers()) {
        error(&o, c.type().name(), "expected a set of fields");
        return;
    }
    auto ctx = std::make_unique<FieldContext>(*this, o, c.type().name());
    for (auto& [name, v] : fields.asMembers()) {
        ctx->setField(name);
        // Handled ahead of the reflected fields, so a reflected field called "enabled" would not
        // be reached from content.
        if (name == "enabled") {
            if (v.kind() == Value::Kind::Bool)
                c.enabled_ = v.asBool();
            else
                ctx->error("expected true or false");
            continue;
        }
        const Field* f = c.type().findField(name);
        if (!f) {
            ctx->error("unknown field");
            continue;
        }
        // An exception from one field's reader is reported against that field, and the remaining
        // fields are still read.
        try {
            f->read(c, v, *ctx);
        } catch (const std::exception& e) {
            ctx->error(e.what());
        }
    }
    // Links queued by these fields point at this context, so it is kept here until the builder
    // itself goes away. Dropping it at the end of this method would leave them dangling.
    contexts_.push_back(std::move(ctx));
}

// Call after build(), when the objects that references name exist.
void Builder::finish() {
    // Links may add links (a reference inside a record loaded by a link): run until none are left.
    while (!links_.empty()) {
        // The queue is emptied into a local list first, because a running link may call addLink,
        // and growing the vector being iterated would invalidate the loop. New links wait for the
        // next round.
        auto links = std::move(links_);
        links_.clear();
        for (auto& l : links) {
            // A link that throws is reported, and the others still run.
            try {
                l();
            } catch (const std::exception& e) {
                error(nullptr, "", e.what());
            }
        }
    }
}

} // namespace engine
