#pragma once
// The catalogue of the game's high scores, written inline in one file.

#include "services/highscores/highscore.h"
#include "services/inline_records.h"

#include <memory>
#include <string>
#include <vector>

namespace zubo {

class HighscoreAsset : public engine::Asset {
public:
    std::vector<std::unique_ptr<Highscore>> highscores;

    /// The first record whose non-empty `ID` equals the id; null when none.
    Highscore* GetHighscore(const std::string& ID) const;
    /// The same search on the web score service's id.
    Highscore* GetHighscoreRestAPI(const std::string& ID) const;
};

struct HighscoresConstants {
    static constexpr const char* TEST = "TEST_ID";
    static constexpr std::array<std::string_view, 1> array = {"TEST_ID"};
    static constexpr const char* AssetPath = "Highscores";
    /// Index of the id in `array`, -1 when it is not one.
    static int GetIndex(std::string_view name);
};

} // namespace zubo
