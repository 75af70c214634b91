#pragma once
// Reflection. A class is described once, next to its code:
//
//     ENGINE_TYPE(Door, engine::Component) {
//         type.field("openSeconds", &Door::openSeconds);
//         type.operation("Open", &Door::Open);
//     }
//
// and loading, copying, event binding, animation of fields, validation and `zubotale-drive types` all work
// from that description. Hooks a class does not override cost nothing per frame: the registrar sees which
// ones it declares.

#include "engine/base/codec.h"
#include "engine/base/value.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Type;
class Reflected;

/// Base of the reflected kinds: components and assets (data records).
class Reflected : public Referable {
public:
    virtual const Type& type() const = 0;
};

/// One described field (or property): read from content, written for copies and `types`.
struct Field {
    std::string name;
    std::string typeName; ///< for `zubotale-drive types`
    std::function<void(Reflected&, const Value&, LoadContext&)> read;
    std::function<Value(const Reflected&, SaveContext&)> write;
    /// Float fields only: direct access for keyframed animation; null otherwise.
    std::function<float*(Reflected&)> floatAddress;
};

/// One described operation, reachable from scene events and animation events by name. Several operations
/// may share a name; a call picks the first whose parameters accept the arguments.
struct Operation {
    std::string name;
    std::string signature; ///< "(float, bool)", for `types`
    size_t arity = 0;
    std::function<bool(std::span<const Value>)> accepts;
    std::function<Value(Reflected&, std::span<const Value>)> invoke;
    /// Set for a static operation, which needs no instance (and `invoke` ignores the one it is given).
    std::function<Value(std::span<const Value>)> invokeStatic;
    bool isStatic() const { return bool(invokeStatic); }
};

/// Hooks a component class overrides; the world only lists components for hooks they have.
enum HookBits : unsigned {
    HookStep = 1u << 0,
    HookFrame = 1u << 1,
    HookLateFrame = 1u << 2,
};

/// Order of `step` hooks by class: what drives a platform, then platforms, then the hero and his vehicle.
enum class StepOrder : int { Early = -100, Driver = 0, Platform = 100, Hero = 200, Late = 300 };

class Type {
public:
    const std::string& name() const { return name_; }
    const Type* base() const { return base_; }
    bool isA(const Type& other) const;
    bool isComponent() const;
    bool isAsset() const;
    /// False for abstract classes, which content cannot create.
    bool creatable() const { return bool(create_); }
    std::unique_ptr<Reflected> create() const;

    /// Own fields and operations; the `all` forms walk the bases too, own first.
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }
    const Field* findField(std::string_view name) const;
    std::vector<const Operation*> findOperations(std::string_view name) const;
    void forEachField(const std::function<void(const Field&)>& visit) const;

    unsigned hooks() const { return hooks_; }
    int stepOrder() const { return stepOrder_; }
    const std::type_index& cppType() const { return cpp_; }

    /// Every registered type, sorted by name.
    static std::vector<const Type*> all();
    static const Type* find(std::string_view name);
    static const Type* find(std::type_index cpp);
    template <class T> static const Type& of();

private:
    template <class T> friend class TypeBuilder;
    friend struct TypeRegistry;
    explicit Type(std::type_index cpp) : cpp_(cpp) {}

    std::string name_;
    std::type_index cpp_;
    std::type_index baseCpp_ = typeid(void);
    const Type* base_ = nullptr;
    std::function<std::unique_ptr<Reflected>()> create_;
    std::vector<Field> fields_;
    std::vector<Operation> operations_;
    unsigned hooks_ = 0;
    int stepOrder_ = static_cast<int>(StepOrder::Driver);
};

namespace detail {
template <class... A, size_t... I> bool acceptsArgs(std::span<const Value> args, std::index_sequence<I...>) {
    return args.size() == sizeof...(A) && (Codec<std::decay_t<A>>::accepts(args[I]) && ...);
}
} // namespace detail

/// Handed to the description function of ENGINE_TYPE.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(Type& t) : type_(t) {}

    template <class F> TypeBuilder& field(std::string name, F T::*member) {
        Field f;
        f.name = std::move(name);
        f.typeName = Codec<F>::label();
        f.read = [member](Reflected& r, const Value& v, LoadContext& c) {
            Codec<F>::read(v, static_cast<T&>(r).*member, c);
        };
        f.write = [member](const Reflected& r, SaveContext& c) {
            return Codec<F>::write(static_cast<const T&>(r).*member, c);
        };
        if constexpr (std::is_same_v<F, float>)
            f.floatAddress = [member](Reflected& r) { return &(static_cast<T&>(r).*member); };
        type_.fields_.push_back(std::move(f));
        return *this;
    }

    /// A property `x` is `x()` and `setX()`; it is set through the setter, so its side effects run.
    template <class G, class V>
    TypeBuilder& property(std::string name, G (T::*getter)() const, void (T::*setter)(V)) {
        using F = std::decay_t<V>;
        Field f;
        f.name = std::move(name);
        f.typeName = Codec<F>::label();
        f.read = [setter](Reflected& r, const Value& v, LoadContext& c) {
            F value{};
            Codec<F>::read(v, value, c);
            (static_cast<T&>(r).*setter)(value);
        };
        f.write = [getter](const Reflected& r, SaveContext& c) {
            return Codec<F>::write(F((static_cast<const T&>(r).*getter)()), c);
        };
        type_.fields_.push_back(std::move(f));
        return *this;
    }

    template <class R, class... A> TypeBuilder& operation(std::string name, R (T::*fn)(A...)) {
        Operation op;
        op.name = std::move(name);
        op.signature = detail::signatureLabel<A...>();
        op.arity = sizeof...(A);
        op.accepts = [](std::span<const Value> args) {
            return detail::acceptsArgs<A...>(args, std::index_sequence_for<A...>{});
        };
        op.invoke = [fn](Reflected& r, std::span<const Value> args) -> Value {
            return call(static_cast<T&>(r), fn, args, std::index_sequence_for<A...>{});
        };
        type_.operations_.push_back(std::move(op));
        return *this;
    }

    /// A static operation of the class: bindings call it with no target, {"call": "Type.Name"}.
    template <class R, class... A> TypeBuilder& staticOperation(std::string name, R (*fn)(A...)) {
        Operation op;
        op.name = std::move(name);
        op.signature = detail::signatureLabel<A...>();
        op.arity = sizeof...(A);
        op.accepts = [](std::span<const Value> args) {
            return detail::acceptsArgs<A...>(args, std::index_sequence_for<A...>{});
        };
        op.invokeStatic = [fn](std::span<const Value> args) -> Value {
            return callStatic(fn, args, std::index_sequence_for<A...>{});
        };
        op.invoke = [call = op.invokeStatic](Reflected&, std::span<const Value> args) { return call(args); };
        type_.operations_.push_back(std::move(op));
        return *this;
    }

    /// Where this class's `step` hook runs among others (see StepOrder).
    TypeBuilder& stepOrder(StepOrder order) {
        type_.stepOrder_ = static_cast<int>(order);
        return *this;
    }
    TypeBuilder& stepOrder(int order) {
        type_.stepOrder_ = order;
        return *this;
    }

private:
    template <class R, class... A, size_t... I>
    static Value call(T& t, R (T::*fn)(A...), std::span<const Value> args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (t.*fn)(Codec<std::decay_t<A>>::fromArgument(args[I])...);
            return {};
        } else {
            return Codec<std::decay_t<R>>::toArgument(
                (t.*fn)(Codec<std::decay_t<A>>::fromArgument(args[I])...));
        }
    }

    template <class R, class... A, size_t... I>
    static Value callStatic(R (*fn)(A...), std::span<const Value> args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            fn(Codec<std::decay_t<A>>::fromArgument(args[I])...);
            return {};
        } else {
            return Codec<std::decay_t<R>>::toArgument(fn(Codec<std::decay_t<A>>::fromArgument(args[I])...));
        }
    }

    Type& type_;
};

/// Registry plumbing behind ENGINE_TYPE; not for direct use.
struct TypeRegistry {
    using Describe = void (*)(void* builder);
    static Type& add(std::type_index cpp, std::type_index base, std::string name,
                     std::function<std::unique_ptr<Reflected>()> create, unsigned hooks,
                     std::function<void(Type&)> describe);
    static const Type& get(std::type_index cpp);
    static void finish();
};

template <class T> const Type& Type::of() {
    return TypeRegistry::get(typeid(T));
}

/// Which per-frame hooks T declares itself (Component names itself as `HookBase`).
template <class T> unsigned hooksDeclaredBy() {
    if constexpr (requires { typename T::HookBase; }) {
        using C = typename T::HookBase;
        unsigned h = 0;
        if constexpr (!std::is_same_v<decltype(&T::step), void (C::*)()>) h |= HookStep;
        if constexpr (!std::is_same_v<decltype(&T::frame), void (C::*)()>) h |= HookFrame;
        if constexpr (!std::is_same_v<decltype(&T::lateFrame), void (C::*)()>) h |= HookLateFrame;
        return h;
    } else {
        return 0;
    }
}

template <class T, class Base> struct Registrar {
    Registrar(const char* qualifiedName, void (*describe)(TypeBuilder<T>&)) {
        std::string name = qualifiedName;
        if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        std::function<std::unique_ptr<Reflected>()> create;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            create = [] { return std::unique_ptr<Reflected>(new T()); };
        TypeRegistry::add(typeid(T), typeid(Base), std::move(name), std::move(create), hooksDeclaredBy<T>(),
                          [describe](Type& type) {
                              TypeBuilder<T> builder(type);
                              describe(builder);
                          });
    }
};

} // namespace engine

#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)

/// Describes a reflected class (component or asset) and registers it under its unqualified name.
#define ENGINE_TYPE(T, Base)                                                                                 \
    static void ENGINE_CAT(engineDescribe_, __LINE__)(::engine::TypeBuilder<T> & type);                      \
    static const ::engine::Registrar<T, Base> ENGINE_CAT(engineRegistrar_, __LINE__){                        \
        #T, &ENGINE_CAT(engineDescribe_, __LINE__)};                                                         \
    static void ENGINE_CAT(engineDescribe_, __LINE__)([[maybe_unused]] ::engine::TypeBuilder<T> & type)
