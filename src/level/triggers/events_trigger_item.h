#pragma once
// One link of an EventsTrigger chain: a delay (or a wait for the end of the frame), then an event.

#include "engine/base/event.h"
#include "engine/base/ref.h"

#include <memory>

namespace zubo {

class EventsTrigger;

struct EventsTriggerItem {
    using TriggerEvent = engine::Event<>;

    float delay = 0; ///< seconds of game time
    bool waitForEndOfFrame = false;
    /// The chain running this item, set by that chain.
    engine::Ref<EventsTrigger> parentEventTrigger;
    TriggerEvent m_onTrigger;

    TriggerEvent& onTrigger() { return m_onTrigger; }
    /// Raises the event at once, without the delay.
    void Trigger() const { m_onTrigger.raise(); }

    static void describe(engine::StructFields<EventsTriggerItem>& f);
};

} // namespace zubo

namespace engine {

/// A chain's list may hold empty entries: null in a scene file.
template <> struct Codec<std::shared_ptr<zubo::EventsTriggerItem>> {
    using Item = zubo::EventsTriggerItem;
    static std::string label() { return "events trigger item"; }
    static void read(const Value& v, std::shared_ptr<Item>& out, LoadContext& c) {
        if (v.isNull()) {
            out.reset();
            return;
        }
        out = std::make_shared<Item>();
        Codec<Item>::read(v, *out, c);
    }
    static Value write(const std::shared_ptr<Item>& item, SaveContext& c) {
        return item ? Codec<Item>::write(*item, c) : Value();
    }
    static bool accepts(const Value& v) { return v.kind() == Value::Kind::Any; }
    static std::shared_ptr<Item> fromArgument(const Value& v) {
        return std::any_cast<std::shared_ptr<Item>>(v.asAny());
    }
    static Value toArgument(const std::shared_ptr<Item>& item) { return Value::any(item); }
};

} // namespace engine
