#pragma once

#include "engine/base/asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace zubo {

enum class HighscoreFormatType { number = 0, time = 1 };
enum class HighscoreSortOrder { lowToHigh = 0, highToLow = 1 };

inline auto enumNames(HighscoreFormatType) {
    using F = HighscoreFormatType;
    return std::array<std::pair<std::string_view, F>, 2>{{{"number", F::number}, {"time", F::time}}};
}
inline auto enumNames(HighscoreSortOrder) {
    using O = HighscoreSortOrder;
    return std::array<std::pair<std::string_view, O>, 2>{
        {{"lowToHigh", O::lowToHigh}, {"highToLow", O::highToLow}}};
}

/// One high score of the game; a slot stores its best value under the id. Times are in hundredths of a
/// second.
class Highscore : public engine::Asset {
public:
    using Order = HighscoreSortOrder;

    std::string name; ///< designer's label
    engine::Ref<engine::Picture> icon;
    std::string ID;
    std::string restApiID; ///< the id on a web score service
    HighscoreFormatType format = HighscoreFormatType::number;
    Order order = Order::lowToHigh; ///< highToLow: higher is better; otherwise lower is (times)
    std::string captionKey;         ///< term of the toast's title
    std::string descriptionKey;

    /// The better of the stored value and a new one; the stored one on a tie.
    int Get(int oldValue, int newValue) const;
};

} // namespace zubo
