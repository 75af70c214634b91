/*
 * Writes the fixed version string into the label each time the component is enabled.
 */
#include "menus/end_screen/text_update_version.h"

#include "engine/ui/graphic.h"

namespace zubo {

ENGINE_TYPE(TextUpdateVersion, engine::Component) {
    type.field("text", &TextUpdateVersion::text);
}

void TextUpdateVersion::enable() {
    text->setText(VERSION);
}

} // namespace zubo
