/*
 * Looks records up by either of their two ids with a linear scan in list order, so the first match
 * wins when an id occurs twice.
 */
#include "services/highscores/highscore_asset.h"

namespace zubo {

Highscore* HighscoreAsset::GetHighscore(const std::string& ID) const {
    // Empty ids are skipped, so an empty argument finds nothing. The list keeps ownership of the
    // record returned.
    for (const auto& record : highscores)
        if (record && !record->ID.empty() && record->ID == ID) return record.get();
    return nullptr;
}

Highscore* HighscoreAsset::GetHighscoreRestAPI(const std::string& ID) const {
    for (const auto& record : highscores)
        if (record && !record->restApiID.empty() && record->restApiID == ID) return record.get();
    return nullptr;
}

int HighscoresConstants::GetIndex(std::string_view name) {
    for (size_t i = 0; i < array.size(); ++i)
        if (array[i] == name) return int(i);
    return -1;
}

} // namespace zubo

ENGINE_TYPE(zubo::HighscoreAsset, engine::Asset) {
    type.field("highscores", &zubo::HighscoreAsset::highscores);
}
