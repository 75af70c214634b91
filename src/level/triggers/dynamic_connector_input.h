#pragma once
// The sending end of a connection made at run time: finds the output carrying `m_OutputId` among the active
// objects of every loaded scene, hands it `m_Parameter` once and disables itself.

#include "engine/scene/component.h"

#include <array>
#include <string>
#include <utility>

namespace zubo {

class DynamicConnectorOutput;

class DynamicConnectorInput : public engine::Component {
public:
    enum class ConnectionPoint { ON_AWAKE = 1, ON_START = 2, ON_UPDATE = 3, MANUALY = 4 };

    ConnectionPoint m_ConnectionPoint = ConnectionPoint::MANUALY;
    std::string m_OutputId;
    engine::Ref<engine::Object> m_Parameter;
    engine::Ref<DynamicConnectorOutput> m_Endpoint;

    void tryConnect();

    void wake() override;
    void start() override;
    /// Polls only with ON_UPDATE; the successful connection disables the input, which ends the polling.
    void frame() override;

private:
    DynamicConnectorOutput* findOutput() const;
};

std::array<std::pair<const char*, DynamicConnectorInput::ConnectionPoint>, 4>
    enumNames(DynamicConnectorInput::ConnectionPoint);

} // namespace zubo
