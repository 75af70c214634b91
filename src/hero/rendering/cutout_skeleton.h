#pragma once
// The root of a skin: Zubo as a jointed cut-out, one sprite per part. The animator turns the parts; this
// mirrors the whole figure and hands every part the hero's material.

#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>

namespace zubo {

class CutoutSkeleton : public engine::Component {
public:
    /// The material all parts draw with; the skin's own when it brings one.
    std::shared_ptr<engine::Material> material;

    bool flipX() const { return flipped_; }
    /// Mirrors the figure about its own vertical axis.
    void setFlipX(bool flip);
    /// Gives every part below this object `material`.
    void applyMaterial();

    void wake() override;

private:
    bool flipped_ = false;
};

} // namespace zubo
