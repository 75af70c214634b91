#pragma once
// Reading and writing Ref fields. In content a reference is a string:
//   an object or a component on it, by path from the object being loaded: "Door", "../Gate", "/Level/Hero";
//   an asset, by resource path: "Skins/TarvoSkin".
// A component reference takes the first component of the field's type on the object found.

#include "engine/base/asset.h"
#include "engine/base/codec.h"
#include "engine/scene/object.h"

namespace engine {

template <class T> struct Codec<Ref<T>> {
    static std::string label() {
        if constexpr (std::is_same_v<T, Object>)
            return "object";
        else if constexpr (std::is_base_of_v<Reflected, T>)
            return "ref " + (Type::find(typeid(T)) ? Type::find(typeid(T))->name() : std::string("?"));
        else
            return "ref";
    }

    static void read(const Value& v, Ref<T>& out, LoadContext& c) {
        if (v.isNull()) {
            out.reset();
            return;
        }
        if (v.kind() == Value::Kind::Handle) {
            out.reset(dynamic_cast<T*>(v.asHandle().get()));
            return;
        }
        if (!v.isString()) return c.error("expected a reference (a path)");
        std::string path = v.asString();
        if constexpr (std::is_base_of_v<Asset, T>) {
            out.reset(static_cast<T*>(c.loadAsset(path, Type::of<T>())));
        } else {
            Ref<T>* target = &out;
            c.link([target, path, &c] {
                Object* o = c.findObject(path);
                if (!o) return c.error("no object at \"" + path + "\"");
                if constexpr (std::is_same_v<T, Object>) {
                    target->reset(o);
                } else {
                    T* t = o->component<T>();
                    if (!t) return c.error("\"" + path + "\" has no component of the referenced type");
                    target->reset(t);
                }
            });
        }
    }
    static Value write(const Ref<T>& r, SaveContext& c) {
        if (!r) return {};
        return c.reference(dynamic_cast<const Referable*>(r.get()));
    }
    static bool accepts(const Value& v) {
        return v.isNull() || (v.kind() == Value::Kind::Handle && (!v.asHandle().get() || pointerFrom(v)));
    }
    static Ref<T> fromArgument(const Value& v) { return Ref<T>(pointerFrom(v)); }
    /// A handle to an object passed where a component is wanted gives that object's component.
    static T* pointerFrom(const Value& v) {
        if (v.kind() != Value::Kind::Handle) return nullptr;
        Referable* r = v.asHandle().get();
        if (T* t = dynamic_cast<T*>(r)) return t;
        if constexpr (!std::is_same_v<T, Object>)
            if (auto* o = dynamic_cast<Object*>(r)) return o->component<T>();
        return nullptr;
    }
    static Value toArgument(const Ref<T>& r) {
        return Value(const_cast<Referable*>(dynamic_cast<const Referable*>(r.get())));
    }
};

/// Shared assets (materials, meshes): a resource path in content, held without owning (the resources keep
/// the asset); a copy of a component shares the same asset, owned or not. The pointer shares the asset's
/// anchor, so that the resources see it in use and do not release it.
template <class T> struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static std::string label() { return Codec<Ref<T>>::label(); }
    static void read(const Value& v, std::shared_ptr<T>& out, LoadContext& c) {
        if (v.kind() == Value::Kind::Any) {
            out = std::any_cast<std::shared_ptr<T>>(v.asAny());
            return;
        }
        Ref<T> r;
        Codec<Ref<T>>::read(v, r, c);
        out = r ? std::shared_ptr<T>(r->anchor(), r.get()) : nullptr;
    }
    static Value write(const std::shared_ptr<T>& p, SaveContext&) { return toArgument(p); }
    static bool accepts(const Value& v) { return v.kind() == Value::Kind::Any || v.isNull(); }
    static std::shared_ptr<T> fromArgument(const Value& v) {
        return v.kind() == Value::Kind::Any ? std::any_cast<std::shared_ptr<T>>(v.asAny()) : nullptr;
    }
    static Value toArgument(const std::shared_ptr<T>& p) { return p ? Value::any(p) : Value(); }
};

/// Raw pointers to world things travel in event arguments as handles: `Event<Collider*>`, `Kill(Collider*)`.
template <class T> struct Codec<T*, std::enable_if_t<std::is_polymorphic_v<T>>> {
    static std::string label() { return Codec<Ref<T>>::label(); }
    static bool accepts(const Value& v) { return Codec<Ref<T>>::accepts(v); }
    static T* fromArgument(const Value& v) { return Codec<Ref<T>>::pointerFrom(v); }
    static Value toArgument(T* t) { return Value(const_cast<Referable*>(dynamic_cast<const Referable*>(t))); }
    static void read(const Value& v, T*& out, LoadContext& c) {
        Ref<T> r;
        Codec<Ref<T>>::read(v, r, c);
        out = r.get();
    }
    static Value write(T* t, SaveContext& c) {
        return t ? c.reference(dynamic_cast<const Referable*>(t)) : Value();
    }
};

} // namespace engine
