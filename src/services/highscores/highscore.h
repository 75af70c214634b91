#pragma once

#include "engine/base/asset.h"

#include <string>

namespace zubo {

/// One high score of the game; a slot stores its best value under the id.
class Highscore : public engine::Asset {
public:
    enum class Order { lowToHigh = 0, highToLow = 1 };

    std::string ID;
    Order order = Order::lowToHigh; ///< highToLow: higher is better; otherwise lower is (times)

    /// The better of the stored value and a new one.
    int Get(int oldValue, int newValue) const;
};

} // namespace zubo
