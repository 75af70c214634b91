#pragma once

#include "engine/scene/component.h"

namespace zubo {

/// Keeps the objects of our edition and removes the others: the Chinese ones always, and the Japanese or
/// the world-wide one by the language in use.
class DisableForSpecialBuild : public engine::Component {
public:
    engine::Ref<engine::Object> m_WorldWideBuildObject;
    engine::Ref<engine::Object> m_ChineBuildObject;
    engine::Ref<engine::Object> m_TraditionalChineBuildObject;
    engine::Ref<engine::Object> m_JapaneseObject;

    void wake() override;
};

} // namespace zubo
