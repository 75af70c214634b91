#pragma once
// What the game hands to the desktop around it: text for the clipboard and web pages for the browser.

#include <string>
#include <string_view>

namespace engine::shell {

/// Puts UTF-8 text on the system clipboard; false (and a logged warning) without a video system.
bool setClipboardText(const std::string& text);
/// The clipboard's text, empty when there is none.
std::string clipboardText();

/// True for an absolute http or https address without blanks or control characters.
bool isWebUrl(std::string_view url);
/// Opens a web page in the user's browser. Only http and https addresses are taken; the address reaches
/// the opener ("xdg-open", found on the PATH) as its one argument and never passes through a shell. False
/// when the address is refused or the opener cannot be started.
bool openUrl(const std::string& url);

} // namespace engine::shell
