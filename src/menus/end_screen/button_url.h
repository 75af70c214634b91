#pragma once
// A button that opens a web page in the browser.

#include "engine/scene/component.h"

#include <string>

namespace zubo {

class ButtonURL : public engine::Component {
public:
    std::string URL;

    /// Nothing where the device has no browser.
    void OpenURL(std::string url);
    void OpenURL();
};

} // namespace zubo
