#pragma once
// Holds at most one captured frame; captures the screen at the end of a frame, writes a texture as a JPEG
// and hands a share text to the platform's share sheet.

#include "engine/base/routine.h"
#include "engine/render/texture.h"

#include <functional>
#include <memory>
#include <string>

namespace zubo {

class Screenshot {
public:
    using OnComplete = std::function<void(engine::Texture*)>;
    static constexpr const char* FILE_NAME = "Zubotale.jpg";
    static constexpr const char* SHARE_TEXT = "I was born to be cool! #selfie #zubotale Play Zubotale! ";
    static constexpr int JPEG_QUALITY = 100;

    /// The held frame, or null.
    static engine::Texture* texture();
    /// The held frame for a picture that shows it and keeps it while it does; null without one.
    static std::shared_ptr<engine::Texture> sharedTexture();

    /// Replaces the held frame by a new screen-sized one and fills it at the end of this frame, on the
    /// persistent routine host; then calls `onComplete` (may be empty) with it.
    static void Capture(OnComplete onComplete);
    static void Clear();
    /// Writes the held frame; nothing without one. False when nothing was written.
    static bool SaveTextureAsJPG(const std::string& path);
    /// Writes the texture; nothing when it is missing or the path empty. False when nothing was written.
    static bool SaveTextureAsJPG(const engine::Texture* texture, const std::string& path);
    /// Shares the held frame with the game's share text; `text` is only logged.
    static void ShareScreenshot(const std::string& text);
    static void ShareImage(const std::string& text, const engine::Texture* texture,
                           const std::string& location);

    /// The share text: SHARE_TEXT and the short link to the game's store page.
    static std::string shareText();

private:
    static std::shared_ptr<engine::Texture> newScreenTexture();
    static engine::Routine captureRoutine(OnComplete onComplete);
};

} // namespace zubo
