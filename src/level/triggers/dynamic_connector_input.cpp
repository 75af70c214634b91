/*
 * Looks up an output by id at the moment chosen by the connection point and hands it the
 * parameter. A failed search changes nothing, so tryConnect can be repeated; success records the
 * endpoint, which blocks further attempts.
 */
#include "level/triggers/dynamic_connector_input.h"

#include "engine/scene/world.h"
#include "level/triggers/dynamic_connector_output.h"

namespace zubo {

ENGINE_TYPE(DynamicConnectorInput, engine::Component) {
    type.field("m_ConnectionPoint", &DynamicConnectorInput::m_ConnectionPoint);
    type.field("m_OutputId", &DynamicConnectorInput::m_OutputId);
    type.field("m_Parameter", &DynamicConnectorInput::m_Parameter);
    type.field("m_Endpoint", &DynamicConnectorInput::m_Endpoint);
    type.operation("tryConnect", &DynamicConnectorInput::tryConnect);
}

std::array<std::pair<const char*, DynamicConnectorInput::ConnectionPoint>, 4>
enumNames(DynamicConnectorInput::ConnectionPoint) {
    using P = DynamicConnectorInput::ConnectionPoint;
    return {{{"ON_AWAKE", P::ON_AWAKE},
             {"ON_START", P::ON_START},
             {"ON_UPDATE", P::ON_UPDATE},
             {"MANUALY", P::MANUALY}}};
}

void DynamicConnectorInput::wake() {
    if (m_ConnectionPoint == ConnectionPoint::ON_AWAKE) tryConnect();
}

void DynamicConnectorInput::start() {
    if (m_ConnectionPoint == ConnectionPoint::ON_START) tryConnect();
}

void DynamicConnectorInput::frame() {
    if (m_ConnectionPoint == ConnectionPoint::ON_UPDATE) tryConnect();
}

void DynamicConnectorInput::tryConnect() {
    if (m_Endpoint) return;
    DynamicConnectorOutput* output = findOutput();
    if (!output) return;
    // Recorded before connect runs the listeners, so one that calls tryConnect again returns at
    // once.
    m_Endpoint = output;
    // An unset parameter is passed on as null, so listeners must accept that.
    output->connect(m_Parameter.get());
    setEnabled(false);
}

// The first match wins, so ids should be unique among active objects. One on an inactive object is
// passed over.
DynamicConnectorOutput* DynamicConnectorInput::findOutput() const {
    // Outputs that have already connected are disabled, and still count.
    for (DynamicConnectorOutput* output : world().findAll<DynamicConnectorOutput>(true))
        if (output->object().activeInHierarchy() && output->m_Id == m_OutputId) return output;
    return nullptr;
}

} // namespace zubo
