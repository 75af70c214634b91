/*
 * Builds display and code names byte by byte with its own ASCII tests, so the locale has no
 * influence and the bytes of other characters count as neither letters nor digits.
 * CamelCaseToReadable finishes through UppercaseWords.
 */
#include "core/utils/string_utils.h"

namespace zubo::VX2dStringUtils {
namespace {

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetterOrDigit(char c) {
    return isUpper(c) || isLower(c) || isDigit(c);
}
char upper(char c) {
    return isLower(c) ? char(c - 'a' + 'A') : c;
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string CamelCaseToReadable(std::string_view text) {
    std::string spaced;
    for (char c : text) {
        // Every capital gets a blank, so a run of them is spread out: "HTMLPage" becomes "H T M L
        // Page". A leading capital leaves a blank in front, which the trimming below removes.
        if (isUpper(c)) spaced += ' ';
        spaced += c;
    }
    size_t first = 0, last = spaced.size();
    while (first < last && isSpace(spaced[first]))
        ++first;
    while (last > first && isSpace(spaced[last - 1]))
        --last;
    return UppercaseWords(std::string_view(spaced).substr(first, last - first));
}

std::string UppercaseWords(std::string_view text) {
    std::string out(text);
    // Only a blank starts a word; a letter after a tab or hyphen stays as it is.
    for (size_t i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == ' ') out[i] = upper(out[i]);
    return out;
}

std::string RemoveSpecialCharacters(std::string_view text) {
    std::string out;
    for (char c : text)
        if (isLetterOrDigit(c) || c == '.' || c == '_') out += c;
    return out;
}

std::string GetCodeFriendlyName(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    std::string out;
    for (; i < text.size(); ++i)
        if (isLetterOrDigit(text[i]) || text[i] == '_') out += text[i];
    return out;
}

} // namespace zubo::VX2dStringUtils
