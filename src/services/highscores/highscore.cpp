#include "services/highscores/highscore.h"

namespace zubo {

int Highscore::Get(int oldValue, int newValue) const {
    bool better = order == Order::highToLow ? newValue > oldValue : newValue < oldValue;
    return better ? newValue : oldValue;
}

} // namespace zubo

ENGINE_TYPE(zubo::Highscore, engine::Asset) {
    type.field("ID", &zubo::Highscore::ID);
    type.field("order", &zubo::Highscore::order);
}
