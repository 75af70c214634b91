#pragma once
// The version label of the credits.

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zubo {

class TextUpdateVersion : public engine::Component {
public:
    static constexpr const char* VERSION = "v 7.10   ";

    engine::Ref<engine::Text> text;

    void enable() override;
};

} // namespace zubo
