/*
 * Captures the rendered screen into one shared texture, and can save it as a JPEG and send the
 * share text. Capture puts a black texture in place at once and queues a routine; that routine
 * waits for the end of the frame, copies the rendered pixels in and calls back. Until then
 * texture() returns the black placeholder, so code that needs the picture should wait for the
 * callback.
 */
#include "services/screenshot/screenshot.h"

#include "core/hosts/coroutiner.h"
#include "core/screens/canvas_switcher.h"
#include "core/screens/screen_control.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "services/screenshot/share_sheet.h"
#include "services/service_settings.h"

#include <algorithm>
#include <filesystem>

namespace zubo {
namespace {

engine::Global<std::shared_ptr<engine::Texture>> held;

// The alpha byte of a pixel. On its own it is opaque black; or-ed into a pixel it leaves the
// colour as it was.
constexpr uint32_t OPAQUE = 0xff000000u;

/// The rows of the rendered frame that fit the texture, made opaque, into the texture.
void readScreenInto(engine::Texture& target) {
    auto* graphics = engine::world().findModule<engine::Graphics>();
    // With no graphics module or no captured pixels the target keeps what it held, black for a new
    // texture, and the routine still calls back.
    if (!graphics) return;
    std::shared_ptr<engine::Texture> frame = graphics->capture();
    if (!frame || frame->pixels().empty()) return;
    // The sizes can differ, so only the overlap is copied, unscaled. An 800x300 frame into a
    // 640x360 texture fills 640x300 and leaves 60 rows black.
    int width = std::min(target.width(), frame->width());
    int height = std::min(target.height(), frame->height());
    std::vector<uint32_t> pixels(size_t(target.width()) * size_t(target.height()), OPAQUE);
    // Each side uses its own width as the row stride: with those sizes, pixel (2, 1) goes from
    // index 802 to index 642.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * size_t(target.width()) + size_t(x)] =
                frame->pixels()[size_t(y) * size_t(frame->width()) + size_t(x)] | OPAQUE;
    target.setPixels(target.width(), target.height(), std::move(pixels));
}

} // namespace

// The raw pointer owns nothing: Clear or the next Capture may free the texture behind it. Code
// that keeps the picture longer takes sharedTexture instead.
engine::Texture* Screenshot::texture() {
    return held.get().get();
}

std::shared_ptr<engine::Texture> Screenshot::sharedTexture() {
    return held.get();
}

std::shared_ptr<engine::Texture> Screenshot::newScreenTexture() {
    glm::ivec2 size = engine::screen::size();
    std::vector<uint32_t> black(size_t(size.x) * size_t(size.y), OPAQUE);
    return std::make_shared<engine::Texture>(size.x, size.y, black);
}

void Screenshot::Capture(OnComplete onComplete) {
    engine::log::message("Capture Screenshot");
    Clear();
    held = newScreenTexture();
    Coroutiner::Add(captureRoutine(std::move(onComplete)));
}

engine::Routine Screenshot::captureRoutine(OnComplete onComplete) {
    // The in-game controls stay out of the picture: their canvas is off for the one frame captured.
    engine::Ref<engine::Canvas> controls;
    if (ScreenControl* game = CanvasSwitcher::getActiveScreen(CanvasSwitcher::GAME)) controls = game->canvas;
    if (controls) controls->setEnabled(false);
    // Asked for after the controls are switched off and before the wait, so the frame read below
    // is one drawn without them.
    engine::world().requestDrawnFrame();
    co_await engine::endOfFrame();
    // Clear may have run during the wait, so a texture is made again if none is held. If another
    // Capture replaced it, this routine fills the newer one.
    if (!held.get()) held = newScreenTexture();
    readScreenInto(*held.get());
    if (controls) controls->setEnabled(true);
    if (onComplete) onComplete(held.get().get());
}

void Screenshot::Clear() {
    // Drops only this reference; a picture that took sharedTexture keeps its frame.
    held = std::shared_ptr<engine::Texture>();
}

bool Screenshot::SaveTextureAsJPG(const std::string& path) {
    return texture() && SaveTextureAsJPG(texture(), path);
}

bool Screenshot::SaveTextureAsJPG(const engine::Texture* texture, const std::string& path) {
    if (!texture || path.empty()) return false;
    if (!texture->saveJpeg(path, JPEG_QUALITY)) {
        engine::log::warning("Could not save Screenshot to: {}", path);
        return false;
    }
    engine::log::message("Saved Screenshot to: {}", path);
    return true;
}

std::string Screenshot::shareText() {
    return SHARE_TEXT + ServiceSettings::get().link("storeShort");
}

void Screenshot::ShareScreenshot(const std::string& text) {
    engine::log::message("Screenshot.ShareScreenshot: {}", text);
    // An exception on the way, such as from the file path or the share sheet, ends as a warning
    // and does not reach the caller.
    try {
        std::string location = (engine::world().host().dataFolder() / FILE_NAME).string();
        ShareImage(shareText(), texture(), location);
    } catch (const std::exception& e) {
        engine::log::warning("{}", e.what());
    }
}

void Screenshot::ShareImage(const std::string& text, const engine::Texture* texture,
                            const std::string& location) {
    SaveTextureAsJPG(texture, location);
    // The picture is written, but the share carries the text only.
    ShareSheet::current().send(text, "image/jpeg");
}

} // namespace zubo
