#pragma once
// The overlay camera draws only this layer: the post-process quad and the screen masks.

namespace zubo {

constexpr int overlayLayer = 30;
constexpr unsigned overlayCullingMask = 1u << overlayLayer;

} // namespace zubo
