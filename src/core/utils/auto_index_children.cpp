/*
 * Numbering changes the tree in one recursive pass; the index field is the running counter, so the
 * first number is whatever value it holds when start() runs.
 */
#include "core/utils/auto_index_children.h"

#include "engine/scene/object.h"

#include <string>

namespace zubo {

ENGINE_TYPE(AutoIndexChildren, engine::Component) {
    type.field("index", &AutoIndexChildren::index);
}

void AutoIndexChildren::start() {
    number(object());
}

void AutoIndexChildren::number(engine::Object& o) {
    o.setName(o.name() + " " + std::to_string(index++));
    for (engine::Object* child : o.children())
        number(*child);
}

} // namespace zubo
