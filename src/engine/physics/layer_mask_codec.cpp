/*
 * Reads a layer mask either from a number, taken as the bits, or from a list whose entries each
 * set one bit.
 */
#include "engine/physics/layer_mask_codec.h"

#include "engine/content/layers.h"

namespace engine {

void Codec<LayerMask>::read(const Value& v, LayerMask& out, LoadContext& c) {
    if (v.isNumber()) {
        out.bits = uint32_t(v.asInt());
        return;
    }
    if (!v.isList()) return c.error("expected a list of layers or a number");
    out.bits = 0;
    for (const Value& layer : v.asList()) {
        int index = -1;
        if (layer.isNumber())
            index = int(layer.asInt());
        else if (layer.isString())
            index = layerByName(layer.asString());
        // Keeps the shift below within 32 bits; a bad entry is reported and skipped, so [0, 40, 3]
        // still gives bits 9.
        if (index < 0 || index > 31) {
            c.error("unknown layer " +
                    (layer.isString() ? "\"" + layer.asString() + "\"" : std::string("number")));
            continue;
        }
        out.bits |= 1u << index;
    }
}

} // namespace engine
