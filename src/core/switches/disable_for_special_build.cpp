/*
 * Prunes the objects of other editions once, on waking. The two Chinese objects go
 * unconditionally; after that one of the Japanese and world-wide pair is removed by the current
 * language.
 */
#include "core/switches/disable_for_special_build.h"

#include "engine/content/localisation.h"

namespace zubo {

namespace {
void removeObject(const engine::Ref<engine::Object>& target) {
    if (!target) return;
    target->setActive(false);
    engine::destroy(target.get());
}
} // namespace

void DisableForSpecialBuild::wake() {
    removeObject(m_ChineBuildObject);
    removeObject(m_TraditionalChineBuildObject);
    // Without a Japanese object there is no choice to make, and the world-wide one stays in any
    // language.
    if (!m_JapaneseObject) return;
    engine::Localisation* service = engine::localisation();
    // With no localisation service this is false, so the Japanese object is the one removed.
    bool japanese = service && service->currentLanguage() == "Japanese";
    removeObject(japanese ? m_WorldWideBuildObject : m_JapaneseObject);
}

} // namespace zubo

ENGINE_TYPE(zubo::DisableForSpecialBuild, engine::Component) {
    using zubo::DisableForSpecialBuild;
    type.field("m_WorldWideBuildObject", &DisableForSpecialBuild::m_WorldWideBuildObject);
    type.field("m_ChineBuildObject", &DisableForSpecialBuild::m_ChineBuildObject);
    type.field("m_TraditionalChineBuildObject", &DisableForSpecialBuild::m_TraditionalChineBuildObject);
    type.field("m_JapaneseObject", &DisableForSpecialBuild::m_JapaneseObject);
}
