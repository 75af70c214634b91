#pragma once
// A loosely typed value: what content files hold, what event bindings pass, and what reflected fields read
// and write. Game code never sees JSON; the content loader turns files into Values.

#include "engine/base/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
/// Members keep the order in which they were written.
using ValueMembers = std::vector<std::pair<std::string, Value>>;

/// A live reference carried by a Value (an event argument, a copied Ref); null when absent.
struct ValueHandle {
    Referable* target = nullptr;
    std::shared_ptr<Anchor> anchor;
    Referable* get() const { return anchor && anchor->alive ? target : nullptr; }
};

class Value {
public:
    enum class Kind { Null, Bool, Int, Float, String, List, Members, Handle, Any };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : data_(b) {}
    Value(int i) : data_(int64_t{i}) {}
    Value(int64_t i) : data_(i) {}
    Value(float f) : data_(double{f}) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(ValueList l) : data_(std::move(l)) {}
    Value(ValueMembers m) : data_(std::move(m)) {}
    Value(Referable* r) : data_(r ? ValueHandle{r, r->anchor()} : ValueHandle{}) {}
    Value(glm::vec2 v) : Value(ValueList{v.x, v.y}) {}
    Value(glm::vec3 v) : Value(ValueList{v.x, v.y, v.z}) {}
    Value(glm::vec4 v) : Value(ValueList{v.x, v.y, v.z, v.w}) {}
    /// Any other C++ value, passed through unchanged (an event argument of a game type).
    static Value any(std::any a) {
        Value v;
        v.data_ = std::move(a);
        return v;
    }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }
    bool isString() const { return kind() == Kind::String; }
    bool isList() const { return kind() == Kind::List; }
    bool isMembers() const { return kind() == Kind::Members; }

    bool asBool() const;
    int64_t asInt() const;
    double asNumber() const;
    const std::string& asString() const;
    const ValueList& asList() const;
    ValueList& asList();
    const ValueMembers& asMembers() const;
    ValueMembers& asMembers();
    const ValueHandle& asHandle() const;
    const std::any& asAny() const;

    /// Member by name, or nullptr when absent or when this is not a set of members.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    /// Sets or adds a member; turns a null value into members.
    Value& set(std::string key, Value v);

    /// The name of the kind, for error messages ("a number", "a list").
    static const char* kindName(Kind k);
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, ValueList, ValueMembers, ValueHandle,
                 std::any>
        data_;
};

/// Thrown when a value cannot be read as the type asked for; the loader adds file, path and field.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
