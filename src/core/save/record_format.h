#pragma once
// Turns save records into Values for the stored JSON and back. A record lists its fields once, in the order
// they are written:
//
//     template <class Self, class Visit> static void fields(Self& self, Visit& visit) {
//         visit("deaths", self.deaths);
//         visit("cloudDistance", self.cloudDistance);
//     }
//
// Reading matches fields by key: keys the record does not have are ignored, a missing key keeps the default,
// and null reads as absent. A value of the wrong kind, or a number that does not fit its field, throws
// RecordError, so a damaged text fails as a whole and the caller keeps what it had.

#include "engine/base/value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zubo {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace record {

template <class T>
concept Record = requires(T& t, int& v) {
    T::fields(t, v);
};

/// A float as the shortest decimal that reads back as the same float, so 0.1f is written "0.1"; never NaN or
/// infinity, which would leave the whole text unreadable.
double storedFloat(float f);

class Writer;
class Reader;

template <class T> engine::Value write(const T& field);

class Writer {
public:
    template <class T> void operator()(std::string_view key, const T& field) {
        members.emplace_back(std::string(key), write(field));
    }
    engine::ValueMembers members;
};

template <class T> engine::Value write(const T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        return field;
    } else if constexpr (std::is_same_v<T, int>) {
        return field;
    } else if constexpr (std::is_same_v<T, float>) {
        return storedFloat(field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return field;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(field);
    } else if constexpr (Record<T>) {
        Writer w;
        T::fields(field, w);
        return std::move(w.members);
    } else {
        engine::ValueList list;
        list.reserve(field.size());
        for (auto& entry : field)
            list.push_back(write(entry));
        return list;
    }
}

template <class T> void read(const engine::Value& v, T& field, std::string_view key);

class Reader {
public:
    explicit Reader(const engine::Value& v) : value(v) {}
    template <class T> void operator()(std::string_view key, T& field) {
        if (const engine::Value* v = value.find(key); v && !v->isNull()) read(*v, field, key);
    }
    const engine::Value& value;
};

[[noreturn]] void wrongKind(std::string_view key, const char* expected, const engine::Value& found);

template <class T> void read(const engine::Value& v, T& field, std::string_view key) {
    using engine::Value;
    if constexpr (std::is_same_v<T, bool>) {
        if (v.kind() != Value::Kind::Bool) wrongKind(key, "true or false", v);
        field = v.asBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        if (!v.isNumber()) wrongKind(key, "an integer", v);
        double d = v.asNumber();
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw RecordError("\"" + std::string(key) + "\" is not an integer in range");
        field = static_cast<T>(static_cast<int>(d));
    } else if constexpr (std::is_same_v<T, float>) {
        if (!v.isNumber()) wrongKind(key, "a number", v);
        double d = v.asNumber();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
            throw RecordError("\"" + std::string(key) + "\" is out of range");
        field = static_cast<float>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.isString()) wrongKind(key, "a string", v);
        field = v.asString();
    } else if constexpr (Record<T>) {
        if (!v.isMembers()) wrongKind(key, "an object", v);
        Reader r(v);
        T::fields(field, r);
    } else {
        if (!v.isList()) wrongKind(key, "an array", v);
        field.clear();
        for (const Value& entry : v.asList()) {
            // An empty entry carries nothing; lookups skip such entries anyway.
            if (entry.isNull()) continue;
            read(entry, field.emplace_back(), key);
        }
    }
}

} // namespace record

/// The record as one JSON object, fields in their written order.
template <record::Record T> engine::Value toValue(const T& r) {
    return record::write(r);
}

/// Reads a record from a parsed text into `out`; throws RecordError when the text does not fit.
template <record::Record T> void fromValue(const engine::Value& v, T& out) {
    if (!v.isMembers()) throw RecordError("the text is not one object");
    record::read(v, out, "record");
}

} // namespace zubo
