#pragma once
// Checks of texts typed by a player: an e-mail address (with an international domain turned into its ASCII
// form first) and a password's strength.

#include "engine/base/global.h"

#include <optional>
#include <string>
#include <string_view>

namespace zubo::RegexUtilities {

/// Set when the last address's domain could not be turned into ASCII.
extern engine::Global<bool> invalid;

/// A quoted or dot-separated local part, "@", then a bracketed IPv4 address or dot-separated labels ending
/// in one of 2 to 24 letters, digits or hyphens; case is ignored. False for an empty text.
bool IsValidEmail(std::string_view text);
/// More than 3 characters.
bool IsStrongPassword(std::string_view text);
/// The domain in its ASCII form: each label with other characters becomes "xn--" and its punycode. None for
/// text that is not UTF-8, an empty label or a label longer than 63 characters.
std::optional<std::string> DomainToAscii(std::string_view domain);

} // namespace zubo::RegexUtilities
