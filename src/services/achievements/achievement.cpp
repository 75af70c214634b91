#include "services/achievements/achievement.h"

ENGINE_TYPE(zubo::Achievement, engine::Asset) {
    type.field("ID", &zubo::Achievement::ID);
}
