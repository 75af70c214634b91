#pragma once
// The build symbols that the editor switches for special builds; nothing reads them while the game runs.

#include "engine/base/asset.h"
#include "engine/base/codec.h"

#include <string>
#include <vector>

namespace zubo {

struct CompilerDirectiveItem {
    bool enabled = false;
    std::string directive;
    std::string description;

    bool Equals(const CompilerDirectiveItem& other) const { return *this == other; }
    bool operator==(const CompilerDirectiveItem&) const = default;
    static void describe(engine::StructFields<CompilerDirectiveItem>& f);
};

class CompilerDirectiveAsset : public engine::Asset {
public:
    std::vector<CompilerDirectiveItem> directives;
};

} // namespace zubo
