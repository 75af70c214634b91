#pragma once
// Shuffles with the world's random numbers, so a seeded run repeats.

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <utility>
#include <vector>

namespace zubo::Randomizers {

/// Fisher-Yates in place; a list of one element draws no number.
template <class T> void Shuffle(std::vector<T>& list) {
    auto& random = engine::world().host().random();
    int n = int(list.size());
    while (n > 1) {
        int k = engine::mathf::randomRange(random, 0, n);
        --n;
        std::swap(list[size_t(k)], list[size_t(n)]);
    }
}

} // namespace zubo::Randomizers
