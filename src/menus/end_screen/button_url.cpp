/*
 * Opens the authored URL, or one passed in, in the browser where the device supports it.
 */
#include "menus/end_screen/button_url.h"

#include "core/switches/capabilities.h"
#include "services/browser/web_browser.h"

namespace zubo {

ENGINE_TYPE(ButtonURL, engine::Component) {
    type.field("URL", &ButtonURL::URL);
    // Both overloads are registered under one name; the casts pick which is meant.
    type.operation("OpenURL", static_cast<void (ButtonURL::*)()>(&ButtonURL::OpenURL));
    type.operation("OpenURL", static_cast<void (ButtonURL::*)(std::string)>(&ButtonURL::OpenURL));
}

void ButtonURL::OpenURL(std::string url) {
    if (Capabilities::webBrowserSupported()) WebBrowser::current().open(url);
}

void ButtonURL::OpenURL() {
    OpenURL(URL);
}

} // namespace zubo
