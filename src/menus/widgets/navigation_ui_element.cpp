/*
 * Replaces chosen neighbours of a control in a routine that first waits for the end of the frame.
 * Both `enable` and `UpdateNavigation` lead to that routine. Switches and neighbours are read
 * after the wait, so changes made to them earlier in the same frame still count.
 */
#include "menus/widgets/navigation_ui_element.h"

#include "engine/ui/widgets.h"

namespace zubo {

ENGINE_TYPE(NavigationUIElement, engine::Component) {
    type.field("navigationTarget", &NavigationUIElement::navigationTarget);
    type.field("updateNavigationOnEnabled", &NavigationUIElement::updateNavigationOnEnabled);
    type.field("changeUp", &NavigationUIElement::changeUp);
    type.field("navigationUp", &NavigationUIElement::navigationUp);
    type.field("changeDown", &NavigationUIElement::changeDown);
    type.field("navigationDown", &NavigationUIElement::navigationDown);
    type.field("changeLeft", &NavigationUIElement::changeLeft);
    type.field("navigationLeft", &NavigationUIElement::navigationLeft);
    type.field("changeRight", &NavigationUIElement::changeRight);
    type.field("navigationRight", &NavigationUIElement::navigationRight);
    type.operation("UpdateNavigation", &NavigationUIElement::UpdateNavigation);
}

namespace {

engine::Object* objectOf(const engine::Ref<engine::Selectable>& s) {
    // Navigation refers to objects, not to controls. An empty reference gives null, so a direction
    // that is switched on without a neighbour has its link cleared.
    return s ? &s->object() : nullptr;
}

} // namespace

void NavigationUIElement::enable() {
    if (updateNavigationOnEnabled) UpdateNavigation();
}

void NavigationUIElement::UpdateNavigation() {
    run(rewriteAtEndOfFrame());
}

engine::Routine NavigationUIElement::rewriteAtEndOfFrame() {
    co_await engine::endOfFrame();
    engine::Selectable& target = *navigationTarget;
    // Edits a copy and stores it back whole, which carries over the directions that are switched
    // off and whatever else the navigation holds.
    engine::Navigation nav = target.navigation;
    if (changeUp) nav.up.reset(objectOf(navigationUp));
    if (changeDown) nav.down.reset(objectOf(navigationDown));
    if (changeLeft) nav.left.reset(objectOf(navigationLeft));
    if (changeRight) nav.right.reset(objectOf(navigationRight));
    target.navigation = nav;
}

} // namespace zubo
