/*
 * Turns a found and total count into a label and one picture out of a series, and shows or hides
 * the two together.
 */
#include "menus/level_menu/menu_bone_counter.h"

#include "engine/base/mathf.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

#include <fmt/format.h>

namespace zubo {

ENGINE_TYPE(MenuBoneCounter, engine::Component) {
    type.field("boneImages", &MenuBoneCounter::boneImages);
    type.field("boneBowl", &MenuBoneCounter::boneBowl);
    type.field("boneCountLabel", &MenuBoneCounter::boneCountLabel);
    type.operation("setAmmounts", &MenuBoneCounter::setAmmounts);
    type.operation("setHidden", &MenuBoneCounter::setHidden);
    type.operation("setVisible", &MenuBoneCounter::setVisible);
}

void MenuBoneCounter::setAmmounts(int current, int max) {
    boneCountLabel->setText(fmt::format("{}/{}", current, max));
    // A total of 0 or less counts as a share of 0, which keeps the division from running on zero.
    float share = max > 0 ? float(current) / float(max) : 0.0f;
    // The share is spread over the steps between pictures, so 0 gives the first index and 1 the
    // last: with 5 pictures, 3 of 4 is 0.75 * 4, index 3.
    int picture = engine::mathf::roundToInt(share * float(int(boneImages.size()) - 1));
    boneBowl->picture = engine::at(boneImages, picture);
    boneBowl->markDirty();
}

void MenuBoneCounter::setHidden() {
    boneBowl->object().setActive(false);
    boneCountLabel->object().setActive(false);
}

void MenuBoneCounter::setVisible() {
    boneBowl->object().setActive(true);
    boneCountLabel->object().setActive(true);
}

} // namespace zubo
