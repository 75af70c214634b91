/*
 * Holds the one browser that opens the game's links. It is created as the desktop browser on first
 * use unless another was set before.
 */
#include "services/browser/web_browser.h"

#include "engine/base/global.h"
#include "engine/host/desktop_shell.h"

namespace zubo {
namespace {

engine::Global<std::shared_ptr<WebBrowser>> browserInUse;

} // namespace

WebBrowser& WebBrowser::current() {
    if (!browserInUse.get())
        browserInUse = std::shared_ptr<WebBrowser>(std::make_shared<DesktopWebBrowser>());
    return *browserInUse.get();
}

// Null drops the present browser, and the next current() makes a new desktop one. References
// obtained earlier from current() must not be kept across this call.
void WebBrowser::use(std::shared_ptr<WebBrowser> browser) {
    browserInUse = std::move(browser);
}

bool DesktopWebBrowser::open(const std::string& url) {
    return engine::shell::openUrl(url);
}

} // namespace zubo
