/*
 * Checks an e-mail address in two stages: the part after "@" is converted label by label to ASCII,
 * then the rebuilt address is matched against one pattern that knows only ASCII. The conversion
 * decodes UTF-8 to code points, lowers ASCII capitals and encodes labels with other characters as
 * punycode; failure at any step comes back as none and ends the check. The password check shares
 * the decoder, to count characters instead of bytes.
 */
#include "core/utils/regex_utilities.h"

#include <cstdint>
#include <regex>
#include <vector>

namespace zubo::RegexUtilities {

engine::Global<bool> invalid{false};

namespace {

/// The longest label a domain name may hold.
constexpr size_t maxLabelLength = 63;

/// Code points of UTF-8 text; none when it is not UTF-8.
std::optional<std::vector<uint32_t>> decodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = uint8_t(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // The last continuation byte sits at i + extra and must lie inside the text, so a sequence
        // cut off at the end gives none instead of a read past it.
        if (extra < 0 || i + size_t(extra) >= text.size()) return std::nullopt;
        // The mask keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3
        // further bytes. For "é", bytes C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
        uint32_t cp = extra == 0 ? byte : byte & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = uint8_t(text[i + size_t(k)]);
            if ((next >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (next & 0x3Fu);
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Punycode's parameters.
constexpr uint32_t base = 36, tMin = 1, tMax = 26, skew = 38, damp = 700, initialBias = 72, initialN = 128;

char digitOf(uint32_t d) {
    return char(d < 26 ? 'a' + d : '0' + (d - 26));
}

// Picks the next bias from the delta just written, so that the following number, likely of similar
// size, takes few digits. The first delta is damped much harder because it includes the jump up
// from code point 128.
uint32_t adapt(uint32_t delta, uint32_t points, bool first) {
    delta = first ? delta / damp : delta / 2;
    delta += delta / points;
    uint32_t k = 0;
    while (delta > ((base - tMin) * tMax) / 2) {
        delta /= base - tMin;
        k += base;
    }
    return k + (base - tMin + 1) * delta / (delta + skew);
}

/// The punycode of one label's code points.
std::string punycode(const std::vector<uint32_t>& input) {
    std::string out;
    for (uint32_t cp : input)
        if (cp < 0x80) out += char(cp);
    const auto basic = uint32_t(out.size());
    uint32_t handled = basic;
    if (basic > 0) out += '-';
    uint32_t n = initialN, delta = 0, bias = initialBias;
    while (handled < input.size()) {
        uint32_t m = UINT32_MAX;
        for (uint32_t cp : input)
            if (cp >= n && cp < m) m = cp;
        // Each code point value passed over costs one step per possible insertion place, handled +
        // 1 of them. In "bücher" five letters are handled, so this adds (252 - 128) * 6 = 744; the
        // "b" before the "ü" adds one more below, making 745.
        delta += (m - n) * (handled + 1);
        n = m;
        for (uint32_t cp : input) {
            if (cp < n) ++delta;
            if (cp != n) continue;
            uint32_t q = delta;
            // Writes delta as a number of variable length, lowest digit first; a digit below its
            // threshold t ends it. With bias 72, 745 gives "k" (10), then "v" (21), then "a" (0),
            // so "bücher" becomes "bcher-kva".
            for (uint32_t k = base;; k += base) {
                uint32_t t = k <= bias ? tMin : k >= bias + tMax ? tMax : k - bias;
                if (q < t) break;
                out += digitOf(t + (q - t) % (base - t));
                q = (q - t) / (base - t);
            }
            out += digitOf(q);
            bias = adapt(delta, handled + 1, handled == basic);
            delta = 0;
            ++handled;
        }
        ++delta;
        ++n;
    }
    return out;
}

std::optional<std::string> labelToAscii(std::string_view label) {
    auto points = decodeUtf8(label);
    if (!points || points->empty()) return std::nullopt;
    bool ascii = true;
    for (uint32_t& cp : *points) {
        if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        ascii = ascii && cp < 0x80;
    }
    std::string out;
    if (ascii) {
        for (uint32_t cp : *points)
            out += char(cp);
    } else {
        out = "xn--" + punycode(*points);
    }
    // The limit applies to the encoded form, with "xn--" counted in.
    if (out.size() > maxLabelLength) return std::nullopt;
    return out;
}

const std::regex& addressPattern() {
    static const std::regex pattern(
        R"(^("[^"\r\n]+"|[a-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*))"
        R"(@(\[(\d{1,3}\.){3}\d{1,3}\]|([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+[a-z0-9-]{2,24})$)",
        std::regex::ECMAScript | std::regex::icase);
    return pattern;
}

} // namespace

std::optional<std::string> DomainToAscii(std::string_view domain) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t dot = domain.find('.', start);
        // When no dot is left, npos as the length takes the rest of the text. After a trailing dot
        // the rest is empty, so "example.com." gives none.
        auto label = labelToAscii(domain.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (!label) return std::nullopt;
        out += *label;
        if (dot == std::string_view::npos) return out;
        out += '.';
        start = dot + 1;
    }
}

bool IsValidEmail(std::string_view text) {
    if (text.empty()) return false;
    std::string address(text);
    size_t at = address.find('@');
    if (at != std::string::npos && at + 1 < address.size()) {
        // A bracketed IPv4 address passes through here unchanged, since its pieces between the
        // dots are plain ASCII.
        auto domain = DomainToAscii(std::string_view(address).substr(at + 1));
        if (!domain) {
            invalid = true;
            return false;
        }
        address = address.substr(0, at + 1) + *domain;
    }
    return std::regex_match(address, addressPattern());
}

bool IsStrongPassword(std::string_view text) {
    // Text that is not UTF-8 is measured in bytes instead. "три" is 6 bytes but 3 characters, so
    // it is not strong.
    auto points = decodeUtf8(text);
    return (points ? points->size() : text.size()) > 3;
}

} // namespace zubo::RegexUtilities
