#pragma once
// The platform's way to hand a text to another app. On a phone a send intent whose title, text and subject
// carry the text; on a desktop the text goes to the clipboard. Chosen at start-up with `use`.

#include <memory>
#include <string>

namespace zubo {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// `type`: the content type the intent announces ("image/jpeg").
    virtual void send(const std::string& text, const std::string& type) = 0;

    static ShareSheet& current();
    static void use(std::shared_ptr<ShareSheet> sheet);
};

/// The desktop's share sheet: the clipboard.
class ClipboardShareSheet : public ShareSheet {
public:
    void send(const std::string& text, const std::string& type) override;
};

} // namespace zubo
