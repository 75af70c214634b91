/*
 * Forwards an input's object to the listeners; connect does not check the enabled state, so
 * further inputs can still deliver theirs.
 */
#include "level/triggers/dynamic_connector_output.h"

namespace zubo {

ENGINE_TYPE(DynamicConnectorOutput, engine::Component) {
    type.field("m_Id", &DynamicConnectorOutput::m_Id);
    type.field("m_Reciever", &DynamicConnectorOutput::m_Reciever);
    type.operation("connect", &DynamicConnectorOutput::connect);
}

void DynamicConnectorOutput::connect(engine::Object* parameter) {
    m_Reciever.raise(parameter);
    setEnabled(false);
}

} // namespace zubo
