#pragma once
// The lower-case letters of the languages the game is written in, in their alphabetical order (UTF-8).

#include <string_view>

namespace zubo::Alphabets {

inline constexpr std::string_view ENGLISH = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view FRENCH = "aàâæäbcçdeéèêëfghiîïjklmnoôœöpqrstuùûüvwxyÿz";
inline constexpr std::string_view GERMAN = "aäbcdefghijklmnoöpqrsßtuüvwxyz";
inline constexpr std::string_view CZECH = "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
inline constexpr std::string_view RUSSIAN = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

} // namespace zubo::Alphabets
