#pragma once
// Records written inline in a catalogue file rather than each in a file of its own: a list of
// `std::unique_ptr<T>` reads each entry's members by the record type's field names.

#include "engine/base/asset.h"
#include "engine/base/codec.h"
#include "engine/base/type.h"

#include <memory>
#include <type_traits>

namespace engine {

template <class T> struct Codec<std::unique_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static std::string label() { return "record"; }
    static void read(const Value& v, std::unique_ptr<T>& out, LoadContext& c) {
        out.reset();
        if (v.isNull()) return;
        if (!v.isMembers()) return c.error("expected a set of members");
        auto record = std::make_unique<T>();
        const Type& type = Type::of<T>();
        for (auto& [key, member] : v.asMembers()) {
            if (key == "type") continue;
            if (const Field* field = type.findField(key))
                field->read(*record, member, c);
            else
                c.error("unknown field \"" + key + "\"");
        }
        out = std::move(record);
    }
    static Value write(const std::unique_ptr<T>& record, SaveContext& c) {
        if (!record) return {};
        ValueMembers members;
        for (const Field& field : Type::of<T>().fields())
            members.emplace_back(field.name, field.write(*record, c));
        return members;
    }
};

} // namespace engine
