/*
 * Picks the winner of two values by the record's sort order, and binds the record's fields to the
 * names under which a catalogue entry is read.
 */
#include "services/highscores/highscore.h"

#include "engine/scene/ref_codec.h"

namespace zubo {

int Highscore::Get(int oldValue, int newValue) const {
    // Both comparisons are strict, which is why a tie keeps oldValue. With lowToHigh, 900 against
    // a stored 950 gives 900.
    bool better = order == Order::highToLow ? newValue > oldValue : newValue < oldValue;
    return better ? newValue : oldValue;
}

} // namespace zubo

ENGINE_TYPE(zubo::Highscore, engine::Asset) {
    type.field("name", &zubo::Highscore::name);
    type.field("icon", &zubo::Highscore::icon);
    type.field("ID", &zubo::Highscore::ID);
    type.field("restApiID", &zubo::Highscore::restApiID);
    type.field("format", &zubo::Highscore::format);
    type.field("order", &zubo::Highscore::order);
    type.field("captionKey", &zubo::Highscore::captionKey);
    type.field("descriptionKey", &zubo::Highscore::descriptionKey);
}
