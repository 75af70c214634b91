/*
 * Gives checked access to the variant inside a Value. Bools and numbers convert into one another,
 * while the other kinds must match exactly or the accessor throws ValueError through wrongKind.
 * The kind is the variant's index, so the Kind enumerators and the variant's alternatives must
 * stay in the same order. Lookup by key reports a wrong kind as null instead of throwing, and set
 * builds on that.
 */
#include "engine/base/value.h"

namespace engine {
namespace {

// Being noreturn, it can end a switch that has no return after it. Asking a list for its string
// gives "expected a string, found a list".
[[noreturn]] void wrongKind(const char* wanted, Value::Kind found) {
    throw ValueError(std::string("expected ") + wanted + ", found " + Value::kindName(found));
}

} // namespace

// Any number but zero is true, so 0.5 is true. Null and strings throw.
bool Value::asBool() const {
    switch (kind()) {
    case Kind::Bool:
        return std::get<bool>(data_);
    case Kind::Int:
        return std::get<int64_t>(data_) != 0;
    case Kind::Float:
        return std::get<double>(data_) != 0;
    default:
        wrongKind("a bool", kind());
    }
}

int64_t Value::asInt() const {
    switch (kind()) {
    case Kind::Int:
        return std::get<int64_t>(data_);
    case Kind::Float:
        // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2. The number must fit in 64
        // bits, as the cast is undefined beyond that.
        return static_cast<int64_t>(std::get<double>(data_));
    case Kind::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    default:
        wrongKind("a number", kind());
    }
}

double Value::asNumber() const {
    switch (kind()) {
    case Kind::Int:
        // Integers beyond 2^53 in size may be rounded here.
        return static_cast<double>(std::get<int64_t>(data_));
    case Kind::Float:
        return std::get<double>(data_);
    case Kind::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    default:
        wrongKind("a number", kind());
    }
}

// Numbers are not turned into text. The reference points into this Value, so it lasts only until
// the value is changed or destroyed.
const std::string& Value::asString() const {
    if (kind() != Kind::String) wrongKind("a string", kind());
    return std::get<std::string>(data_);
}

const ValueList& Value::asList() const {
    if (kind() != Kind::List) wrongKind("a list", kind());
    return std::get<ValueList>(data_);
}

ValueList& Value::asList() {
    if (kind() != Kind::List) wrongKind("a list", kind());
    return std::get<ValueList>(data_);
}

const ValueMembers& Value::asMembers() const {
    if (kind() != Kind::Members) wrongKind("a set of members", kind());
    return std::get<ValueMembers>(data_);
}

// Null throws here too; only set turns it into members.
ValueMembers& Value::asMembers() {
    if (kind() != Kind::Members) wrongKind("a set of members", kind());
    return std::get<ValueMembers>(data_);
}

// Succeeds even when the target has died, so callers must still test the handle's get() for null.
const ValueHandle& Value::asHandle() const {
    if (kind() != Kind::Handle) wrongKind("a reference", kind());
    return std::get<ValueHandle>(data_);
}

const std::any& Value::asAny() const {
    if (kind() != Kind::Any) wrongKind("a value of the game", kind());
    return std::get<std::any>(data_);
}

// Searches in written order and returns the first match.
const Value* Value::find(std::string_view key) const {
    if (kind() != Kind::Members) return nullptr;
    for (auto& [k, v] : std::get<ValueMembers>(data_))
        if (k == key) return &v;
    return nullptr;
}

Value* Value::find(std::string_view key) {
    // Casting const away is sound because this overload runs on a non-const object.
    return const_cast<Value*>(static_cast<const Value*>(this)->find(key));
}

// Replacing keeps a member's place: setting a=1, b=2, then a=3 leaves a=3, b=2. The returned
// reference holds until another member is added, which may move the storage.
Value& Value::set(std::string key, Value v) {
    if (isNull()) data_ = ValueMembers{};
    if (Value* existing = find(key)) return *existing = std::move(v);
    // Throws for a list or a number, which find above reported merely as having no such member.
    auto& members = asMembers();
    members.emplace_back(std::move(key), std::move(v));
    return members.back().second;
}

const char* Value::kindName(Kind k) {
    switch (k) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a bool";
    case Kind::Int:
    case Kind::Float:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::List:
        return "a list";
    case Kind::Members:
        return "a set of members";
    case Kind::Handle:
        return "a reference";
    case Kind::Any:
        return "a value of the game";
    }
    // Reached only by a number outside the enum.
    return "?";
}

bool Value::operator==(const Value& other) const {
    // Comes before the kind check so that 1 equals 1.0. A bool is not a number here, so true does
    // not equal 1.
    if (isNumber() && other.isNumber()) return asNumber() == other.asNumber();
    if (kind() != other.kind()) return false;
    switch (kind()) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return asBool() == other.asBool();
    case Kind::String:
        return asString() == other.asString();
    case Kind::List:
        return asList() == other.asList();
    case Kind::Members:
        // Order counts: the same members written in another order compare unequal.
        return asMembers() == other.asMembers();
    case Kind::Handle:
        // Handles compare by live target, so two whose targets are gone are equal.
        return asHandle().get() == other.asHandle().get();
    default:
        // std::any has no comparison, so a value of this kind is not equal even to itself.
        return false;
    }
}

} // namespace engine
