/*
 * Gives the engine the names under which an item's three fields and the asset's list of items are
 * known.
 */
#include "core/debug/compiler_directive_asset.h"

namespace zubo {

void CompilerDirectiveItem::describe(engine::StructFields<CompilerDirectiveItem>& f) {
    f("enabled", &CompilerDirectiveItem::enabled)("directive", &CompilerDirectiveItem::directive)(
        "description", &CompilerDirectiveItem::description);
}

ENGINE_TYPE(CompilerDirectiveAsset, engine::Asset) {
    type.field("directives", &CompilerDirectiveAsset::directives);
}

} // namespace zubo
