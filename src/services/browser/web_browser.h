#pragma once
// Where the game's links open. The desktop hands them to the user's browser; tests put a browser of their
// own in its place, so that nothing outside the game starts.

#include <memory>
#include <string>

namespace zubo {

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    /// False when the address was refused or no browser could be started.
    virtual bool open(const std::string& url) = 0;

    static WebBrowser& current();
    static void use(std::shared_ptr<WebBrowser> browser);
};

/// The desktop's browser, through the system's opener.
class DesktopWebBrowser : public WebBrowser {
public:
    bool open(const std::string& url) override;
};

} // namespace zubo
