#pragma once
// Layer masks in content: a list of layer names or numbers (["Ground", "OneWay", 13]), or the bits as one
// number (0x10000 is written 65536).

#include "engine/base/codec.h"
#include "engine/physics/physics.h"

namespace engine {

template <> struct Codec<LayerMask> {
    static std::string label() { return "layer mask"; }
    static void read(const Value& v, LayerMask& out, LoadContext& c);
    static Value write(const LayerMask& m, SaveContext&) { return Value(int64_t(m.bits)); }
    static bool accepts(const Value& v) { return v.isNumber(); }
    static LayerMask fromArgument(const Value& v) { return LayerMask{uint32_t(v.asInt())}; }
    static Value toArgument(const LayerMask& m) { return Value(int64_t(m.bits)); }
};

} // namespace engine
