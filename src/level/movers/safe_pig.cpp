/*
 * StartMoving() consumes the coin, starts the elevator and its sound unless it is already moving,
 * and keeps in counter the index of the trigger the next coin switches off.
 */
#include "level/movers/safe_pig.h"

#include "level/movers/elevator_platform.h"
#include "level/movers/move_to_position.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(SafePig, engine::Component) {
    type.field("triggers", &SafePig::triggers);
    type.field("activeAudio", &SafePig::activeAudio);
    type.operation("StartMoving", &SafePig::StartMoving);
    type.operation("DestroyCoin", &SafePig::DestroyCoin);
}

void SafePig::wake() {
    moveToPosition = component<MoveToPosition>();
    elevator = component<ElevatorPlatform>();
}

void SafePig::StartMoving(engine::Collider* collider) {
    DestroyCoin(collider);
    if (!elevator->movementActivated()) {
        elevator->ActivateMovement();
        activeAudio->play();
    }
    if (counter >= 0) triggers.at(size_t(counter))->setActive(false);
    // With two triggers counter runs -1, 0, 1, 1. An empty list is skipped, as its upper bound of
    // -1 would lie below 0.
    if (!triggers.empty()) counter = std::clamp(counter + 1, 0, int(triggers.size()) - 1);
}

void SafePig::DestroyCoin(engine::Collider* collider) {
    if (collider) engine::destroy(&collider->object());
}

} // namespace zubo
