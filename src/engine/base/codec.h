#pragma once
// How a C++ type is read from content, written for copies, and passed as an event argument. Codec<T> exists
// for numbers, bools, strings, enums, glm vectors, lists, described structs (a static `describe`), Refs
// (scene/ref_codec.h), events (base/event.h) and curves (base/curve.h).

#include "engine/base/value.h"

#include <glm/gtc/quaternion.hpp>

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Reflected;
class Type;

/// What reading a content value needs from the loader.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Records a content error; the loader adds the file and the object's path and field.
    virtual void error(std::string message) = 0;
    /// Runs after every object of the file (or copy) exists, so references can point forward.
    virtual void link(std::function<void()> step) = 0;
    /// An object by path relative to the one being loaded: "Child/Grandchild", "../Sibling", "/Root".
    virtual Object* findObject(std::string_view path) = 0;
    /// A shared asset (record, picture, sound, template) by resource path, or null with an error.
    virtual Reflected* loadAsset(std::string_view path, const Type& type) = 0;
};

/// What writing a value for a copy needs: references inside the copied tree are remapped.
class SaveContext {
public:
    virtual ~SaveContext() = default;
    virtual Value reference(const Referable* target) = 0;
};

/// Describes a plain struct by its fields: `static void describe(engine::StructFields<T>& f)`.
template <class T> class StructFields;

template <class T, class = void> struct Codec;

namespace detail {
template <class T> constexpr bool isDescribedStruct = requires(StructFields<T>& f) {
    T::describe(f);
};
inline std::string numberLabel(bool integral) {
    return integral ? "int" : "float";
}
template <class... A> std::string signatureLabel();
} // namespace detail

template <> struct Codec<bool> {
    static std::string label() { return "bool"; }
    static void read(const Value& v, bool& out, LoadContext& c);
    static Value write(bool b, SaveContext&) { return b; }
    static bool accepts(const Value& v) { return v.kind() == Value::Kind::Bool || v.isNumber(); }
    static bool fromArgument(const Value& v) { return v.asBool(); }
    static Value toArgument(bool b) { return b; }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static std::string label() { return detail::numberLabel(std::is_integral_v<T>); }
    static void read(const Value& v, T& out, LoadContext& c) {
        if (!v.isNumber())
            return c.error("expected a number, found " + std::string(Value::kindName(v.kind())));
        out = static_cast<T>(v.asNumber());
    }
    static Value write(T t, SaveContext&) { return toArgument(t); }
    static bool accepts(const Value& v) { return v.isNumber() || v.kind() == Value::Kind::Bool; }
    static T fromArgument(const Value& v) {
        return v.kind() == Value::Kind::Bool ? T(v.asBool()) : static_cast<T>(v.asNumber());
    }
    static Value toArgument(T t) {
        if constexpr (std::is_integral_v<T>)
            return Value(int64_t(t));
        else
            return Value(double(t));
    }
};

template <> struct Codec<std::string> {
    static std::string label() { return "string"; }
    static void read(const Value& v, std::string& out, LoadContext& c);
    static Value write(const std::string& s, SaveContext&) { return s; }
    static bool accepts(const Value& v) { return v.isString() || v.isNull(); }
    static std::string fromArgument(const Value& v) { return v.isNull() ? std::string() : v.asString(); }
    static Value toArgument(const std::string& s) { return s; }
};

/// A value kept as it was written (an animation event's argument, whatever its kind).
template <> struct Codec<Value> {
    static std::string label() { return "value"; }
    static void read(const Value& v, Value& out, LoadContext&) { out = v; }
    static Value write(const Value& v, SaveContext&) { return v; }
    static bool accepts(const Value&) { return true; }
    static Value fromArgument(const Value& v) { return v; }
    static Value toArgument(const Value& v) { return v; }
};

/// glm vectors and quaternions: [x, y], [x, y, z], [x, y, z, w]; colours may also be "#rrggbb" or
/// "#rrggbbaa".
template <int N> struct VectorCodec {
    using V = glm::vec<N, float>;
    static std::string label() { return "vec" + std::to_string(N); }
    static void read(const Value& v, V& out, LoadContext& c);
    static Value write(const V& x, SaveContext&) { return toArgument(x); }
    static bool accepts(const Value& v);
    static V fromArgument(const Value& v);
    static Value toArgument(const V& x);
};
template <> struct Codec<glm::vec2> : VectorCodec<2> {};
template <> struct Codec<glm::vec3> : VectorCodec<3> {};
template <> struct Codec<glm::vec4> : VectorCodec<4> {};

/// Rotations are authored as Euler angles in degrees, [z] or [x, y, z].
template <> struct Codec<glm::quat> {
    static std::string label() { return "rotation"; }
    static void read(const Value& v, glm::quat& out, LoadContext& c);
    static Value write(const glm::quat& q, SaveContext&);
    static bool accepts(const Value& v) { return v.isList() || v.isNumber(); }
    static glm::quat fromArgument(const Value& v);
    static Value toArgument(const glm::quat& q);
};

/// Enums: their names, when the enum has `enumNames(T)` found by lookup, else their number.
template <class T> struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static std::string label() { return "enum"; }
    static void read(const Value& v, T& out, LoadContext& c) {
        if (v.isNumber()) {
            out = static_cast<T>(v.asInt());
            return;
        }
        if constexpr (requires { enumNames(T{}); }) {
            if (v.isString()) {
                for (auto& [name, value] : enumNames(T{}))
                    if (name == v.asString()) {
                        out = value;
                        return;
                    }
                return c.error("unknown value \"" + v.asString() + "\"");
            }
        }
        c.error("expected an enum name or number");
    }
    static Value write(T t, SaveContext&) { return toArgument(t); }
    static bool accepts(const Value& v) { return v.isNumber() || v.isString(); }
    static T fromArgument(const Value& v) {
        if constexpr (requires { enumNames(T{}); })
            if (v.isString())
                for (auto& [name, value] : enumNames(T{}))
                    if (name == v.asString()) return value;
        return static_cast<T>(v.isNumber() ? v.asInt() : 0);
    }
    static Value toArgument(T t) { return Value(int64_t(static_cast<U>(t))); }
};

template <class T> struct Codec<std::vector<T>> {
    static std::string label() { return "list of " + Codec<T>::label(); }
    static void read(const Value& v, std::vector<T>& out, LoadContext& c) {
        if (!v.isList()) return c.error("expected a list");
        out.clear();
        out.resize(v.asList().size());
        for (size_t i = 0; i < out.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                // A list of bools hands out proxies, not references.
                bool item = false;
                Codec<bool>::read(v.asList()[i], item, c);
                out[i] = item;
            } else {
                Codec<T>::read(v.asList()[i], out[i], c);
            }
        }
    }
    static Value write(const std::vector<T>& list, SaveContext& c) {
        ValueList l;
        l.reserve(list.size());
        for (const auto& e : list)
            l.push_back(Codec<T>::write(e, c));
        return l;
    }
    static bool accepts(const Value& v) { return v.isList() || v.kind() == Value::Kind::Any; }
    static std::vector<T> fromArgument(const Value& v) {
        if (v.kind() == Value::Kind::Any) return std::any_cast<std::vector<T>>(v.asAny());
        std::vector<T> out;
        for (auto& e : v.asList())
            out.push_back(Codec<T>::fromArgument(e));
        return out;
    }
    static Value toArgument(const std::vector<T>& list) { return Value::any(list); }
};

/// Visitor handed to a struct's `describe`; also used by the save system to write JSON in declared order.
template <class T> class StructFields {
public:
    using Visit =
        std::function<void(std::string_view name, const std::function<void(const Value&, LoadContext&)>& read,
                           const std::function<Value(SaveContext&)>& write)>;
    StructFields(T& target, Visit visit) : target_(target), visit_(std::move(visit)) {}

    template <class F> StructFields& operator()(std::string_view name, F T::*member) {
        F& field = target_.*member;
        visit_(
            name, [&field](const Value& v, LoadContext& c) { Codec<F>::read(v, field, c); },
            [&field](SaveContext& c) { return Codec<F>::write(field, c); });
        return *this;
    }

private:
    T& target_;
    Visit visit_;
};

template <class T> struct Codec<T, std::enable_if_t<detail::isDescribedStruct<T>>> {
    static std::string label() { return "record"; }
    static void read(const Value& v, T& out, LoadContext& c) {
        if (!v.isMembers()) return c.error("expected a set of members");
        for (auto& [key, member] : v.asMembers()) {
            bool found = false;
            StructFields<T> fields(out, [&](std::string_view name, const auto& readField, const auto&) {
                if (!found && name == key) {
                    found = true;
                    readField(member, c);
                }
            });
            T::describe(fields);
            if (!found) c.error("unknown field \"" + key + "\"");
        }
    }
    static Value write(const T& t, SaveContext& c) {
        ValueMembers members;
        StructFields<T> fields(const_cast<T&>(t),
                               [&](std::string_view name, const auto&, const auto& writeField) {
                                   members.emplace_back(std::string(name), writeField(c));
                               });
        T::describe(fields);
        return members;
    }
    static bool accepts(const Value& v) { return v.kind() == Value::Kind::Any; }
    static T fromArgument(const Value& v) { return std::any_cast<T>(v.asAny()); }
    static Value toArgument(const T& t) { return Value::any(t); }
};

template <class... A> std::string detail::signatureLabel() {
    std::string s = "(";
    ((s += (s.size() > 1 ? ", " : "") + Codec<std::decay_t<A>>::label()), ...);
    return s + ")";
}

/// A SaveContext for values that hold no references (save records, tests).
class PlainSaveContext : public SaveContext {
public:
    Value reference(const Referable* target) override { return Value(const_cast<Referable*>(target)); }
};

} // namespace engine
