/*
 * Checks email validation, the conversion of domains to their ASCII form, and password strength.
 * The validator converts the domain too, and a domain that cannot be converted raises a shared
 * invalid flag, which stays up until someone clears it. The tests therefore read the flag after
 * calls and reset it between failures.
 */
#include "core/utils/regex_utilities.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

using namespace zubo;

namespace {

TEST(RegexUtilitiesTest, AcceptsUsualAddressesAndInternationalDomainsAndRefusesTheRest) {
    engine::World world;
    struct Case {
        const char* address;
        bool valid;
    } cases[] = {
        {"zubo@example.com", true},
        {"First.Last+tag@sub.example.co.uk", true},
        {"\"odd name\"@example.org", true},
        {"pes@[192.168.0.1]", true},
        {"pes@bücher.de", true},
        {"pes@пример.испытание", true},
        {"ZUBO@EXAMPLE.COM", true},
        {"", false},
        {"plain", false},
        {"pes@localhost", false},
        {"a..b@example.com", false},
        {".a@example.com", false},
        {"a@example.c", false},
        {"a@exa mple.com", false},
        {"a@-example.com", false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RegexUtilities::IsValidEmail(k.address), k.valid) << k.address;
    // None of the refused addresses above raises the flag; being refused and having an
    // unconvertible domain are separate results.
    EXPECT_FALSE(RegexUtilities::invalid.get());
}

TEST(RegexUtilitiesTest, TurnsDomainsIntoTheirAsciiFormOrFlagsThemInvalid) {
    engine::World world;
    EXPECT_EQ(RegexUtilities::DomainToAscii("Bücher.de"), "xn--bcher-kva.de");
    EXPECT_EQ(RegexUtilities::DomainToAscii("пример.испытание"), "xn--e1afmkfd.xn--80akhbyknj4f");
    EXPECT_EQ(RegexUtilities::DomainToAscii("example.com"), "example.com");
    EXPECT_FALSE(RegexUtilities::DomainToAscii("a..b"));
    // A DNS label holds at most 63 bytes, so 64 is the first length to fail.
    EXPECT_FALSE(RegexUtilities::DomainToAscii(std::string(64, 'a') + ".com"));
    EXPECT_FALSE(RegexUtilities::IsValidEmail("pes@\xff.com"));
    EXPECT_TRUE(RegexUtilities::invalid.get());
    // Cleared by hand, so that the next check proves that the empty label raises it again.
    RegexUtilities::invalid = false;
    EXPECT_FALSE(RegexUtilities::IsValidEmail("a@example..com"));
    EXPECT_TRUE(RegexUtilities::invalid.get());
}

TEST(RegexUtilitiesTest, APasswordIsStrongFromFourCharacters) {
    EXPECT_FALSE(RegexUtilities::IsStrongPassword("abc"));
    EXPECT_TRUE(RegexUtilities::IsStrongPassword("abcd"));
    // Three characters but five bytes in UTF-8, so a length counted in bytes would wrongly pass.
    EXPECT_FALSE(RegexUtilities::IsStrongPassword("žlť"));
}

} // namespace
