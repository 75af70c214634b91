/*
 * Keeps the one share sheet in use and falls back to the clipboard when none was chosen.
 */
#include "services/screenshot/share_sheet.h"

#include "engine/base/global.h"
#include "engine/host/desktop_shell.h"

namespace zubo {
namespace {

engine::Global<std::shared_ptr<ShareSheet>> sheetInUse;

} // namespace

ShareSheet& ShareSheet::current() {
    // Made on demand, so a null passed to use brings the clipboard back at the next call.
    if (!sheetInUse.get()) sheetInUse = std::shared_ptr<ShareSheet>(std::make_shared<ClipboardShareSheet>());
    return *sheetInUse.get();
}

void ShareSheet::use(std::shared_ptr<ShareSheet> sheet) {
    sheetInUse = std::move(sheet);
}

void ClipboardShareSheet::send(const std::string& text, const std::string&) {
    engine::shell::setClipboardText(text);
}

} // namespace zubo
