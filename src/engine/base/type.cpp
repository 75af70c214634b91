/*
 * Holds the registry of reflected types and answers questions about them. Static registrars fill
 * it through add, which only stores each type with its description function. The first lookup by
 * name, by C++ type or of the whole list runs finish, which links bases and then runs the
 * descriptions. After that, queries on a Type walk the chain of base pointers from the class
 * towards its root.
 */
#include "engine/base/type.h"

#include "engine/base/asset.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// The Type sits behind a unique_ptr so that its address survives rehashing; the name map and the
// base links hold raw pointers to it.
struct Entry {
    std::unique_ptr<Type> type;
    std::function<void(Type&)> describe;
};

/// Types register from static constructors in any order; bases are linked and descriptions run on first use.
struct Registry {
    std::unordered_map<std::type_index, Entry> byCpp;
    // std::less<> allows lookup by string_view without building a string.
    std::map<std::string, Type*, std::less<>> byName;
    bool finished = false;
};

// A local static is built on first use, so a static constructor in another file can register
// before this file's own statics are set up.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// Works in two passes, so a description that looks up another type finds its base chain already
// linked. It runs once, so registration must be over before the first lookup.
void TypeRegistry::finish() {
    {
        auto& r = registry();
        if (r.finished) return;
        // Set first: descriptions look other types up while they run.
        r.finished = true;
        for (auto& [cpp, entry] : r.byCpp) {
            Type& t = *entry.type;
            auto base = r.byCpp.find(t.baseCpp_);
            // A base that is not registered leaves the type as the root of its chain.
            t.base_ = base == r.byCpp.end() ? nullptr : base->second.type.get();
        }
        for (auto& [cpp, entry] : r.byCpp)
            entry.describe(*entry.type);
    }
}

static void finishRegistry() {
    TypeRegistry::finish();
}

Type& TypeRegistry::add(std::type_index cpp, std::type_index base, std::string name,
                        std::function<std::unique_ptr<Reflected>()> create, unsigned hooks,
                        std::function<void(Type&)> describe) {
    auto& r = registry();
    // Plain new, since the constructor is private and make_unique could not reach it.
    auto type = std::unique_ptr<Type>(new Type(cpp));
    type->name_ = std::move(name);
    type->baseCpp_ = base;
    type->create_ = std::move(create);
    type->hooks_ = hooks;
    Type& t = *type;
    // Of two classes with the same unqualified name, the later one is found by name; each stays
    // reachable by its C++ type.
    r.byName[t.name_] = &t;
    r.byCpp[cpp] = Entry{std::move(type), std::move(describe)};
    return t;
}

// Throws for an unregistered type, where find returns null.
const Type& TypeRegistry::get(std::type_index cpp) {
    finishRegistry();
    auto& r = registry();
    auto it = r.byCpp.find(cpp);
    if (it == r.byCpp.end()) throw MissingReference(std::string("type not registered: ") + cpp.name());
    return *it->second.type;
}

// Compares addresses, and a type counts as its own kind.
bool Type::isA(const Type& other) const {
    for (const Type* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

bool Type::isComponent() const {
    const Type* root = this;
    while (root->base_)
        root = root->base_;
    return root->name_ == "Component";
}

// Stops at the first type named Asset instead of going on to the root, so Asset may itself have a
// registered base.
bool Type::isAsset() const {
    const Type* root = this;
    while (root->base_ && root->name_ != "Asset")
        root = root->base_;
    return root->name_ == "Asset";
}

std::unique_ptr<Reflected> Type::create() const {
    if (!create_) return nullptr;
    return create_();
}

// The nearest class wins: a field described in a subclass hides one of the same name in a base.
const Field* Type::findField(std::string_view name) const {
    for (const Type* t = this; t; t = t->base_)
        for (auto& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

// Own operations come before inherited ones, each class in description order. Callers that take
// the first match depend on this order.
std::vector<const Operation*> Type::findOperations(std::string_view name) const {
    std::vector<const Operation*> out;
    for (const Type* t = this; t; t = t->base_)
        for (auto& op : t->operations_)
            if (op.name == name) out.push_back(&op);
    return out;
}

// Unlike findField, this visits a name described in both base and subclass twice, the subclass's
// last.
void Type::forEachField(const std::function<void(const Field&)>& visit) const {
    std::vector<const Type*> chain;
    for (const Type* t = this; t; t = t->base_)
        chain.push_back(t);
    // Bases first, so a copy sets inherited fields before the subclass's own.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields_)
            visit(f);
}

std::vector<const Type*> Type::all() {
    finishRegistry();
    std::vector<const Type*> out;
    for (auto& [name, t] : registry().byName)
        out.push_back(t);
    return out;
}

const Type* Type::find(std::string_view name) {
    finishRegistry();
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const Type* Type::find(std::type_index cpp) {
    finishRegistry();
    auto& r = registry();
    auto it = r.byCpp.find(cpp);
    return it == r.byCpp.end() ? nullptr : it->second.type.get();
}

// The part after the last slash: "doors/iron" gives "iron", and a path without a slash is returned
// whole.
std::string Asset::name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

} // namespace engine
