#pragma once
// Text helpers for names shown in tools. ASCII rules throughout: other characters pass through or are
// dropped as each function says.

#include <string>
#include <string_view>

namespace zubo::VX2dStringUtils {

/// "loadLevelNow" gives "Load Level Now".
std::string CamelCaseToReadable(std::string_view text);
/// Upper-cases the first character and each one after a blank, when lower case.
std::string UppercaseWords(std::string_view text);
/// Keeps ASCII letters, digits, "." and "_".
std::string RemoveSpecialCharacters(std::string_view text);
/// Drops leading digits, then keeps ASCII letters, digits and "_": "12 my-name" gives "myname".
std::string GetCodeFriendlyName(std::string_view text);

} // namespace zubo::VX2dStringUtils
