#pragma once
// The receiving end of a connection made at run time: inputs find it by its id among all loaded objects and
// hand it one object each.

#include "engine/scene/component.h"

#include <string>

namespace zubo {

class DynamicConnectorOutput : public engine::Component {
public:
    using Reciever = engine::Event<engine::Object*>;

    std::string m_Id;
    Reciever m_Reciever;

    const std::string& id() const { return m_Id; }
    /// Raises the receiver with the parameter, then disables itself; it is still found by later searches.
    void connect(engine::Object* parameter);
};

} // namespace zubo
