#pragma once
// The bone bowl on a level page: a bowl picture that fills up with the bones found, and "found/total".

#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace zubo {

class MenuBoneCounter : public engine::Component {
public:
    /// Bowl pictures from empty to full.
    std::vector<engine::Ref<engine::Picture>> boneImages;
    engine::Ref<engine::Image> boneBowl;
    engine::Ref<engine::Text> boneCountLabel;

    /// A level without bones shows "0/0" and the empty bowl.
    void setAmmounts(int current, int max);
    void setHidden();
    void setVisible();
};

} // namespace zubo
