/*
 * Checks which addresses the shell accepts and how it hands one to the system's opener. The first
 * test compares isWebUrl with a table and sees openUrl refuse a file address. The second puts its
 * own xdg-open first in PATH, opens an address full of shell syntax and reads back what the script
 * received.
 */
#include "engine/host/desktop_shell.h"

#include "engine/base/log.h"
#include "engine/host/host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

TEST(DesktopShell, OnlyWebAddressesAreTaken) {
    struct Case {
        const char* url;
        bool taken;
    } cases[] = {
        {"https://example.org/zubotale", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nrm", false},
        {"", false},
    };
    for (auto c : cases)
        EXPECT_EQ(engine::shell::isWebUrl(c.url), c.taken) << c.url;
    // The refusal may log, so a silent sink stands in for the call; setSink returns the previous
    // one, which is put back afterwards.
    auto quiet = engine::log::setSink([](engine::LogLevel, std::string_view) {});
    EXPECT_FALSE(engine::shell::openUrl("file:///etc/passwd"));
    engine::log::setSink(quiet);
}

TEST(DesktopShell, TheOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
    engine::FakeHost folder;
    auto bin = folder.dataFolder() / "bin";
    std::filesystem::create_directories(bin);
    auto seen = folder.dataFolder() / "seen";
    {
        // The inner scope closes the script before it is run; an executable still open for writing
        // can be refused.
        std::ofstream opener(bin / "xdg-open");
        // Writing to a .part file and renaming it means that seen, once it exists, is complete.
        opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '"
               << seen.string() << ".part' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    std::string url = "https://example.org/?q=$(touch%20x);echo&b='c'";
    bool opened = engine::shell::openUrl(url);
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(opened);
    // The script may still be running when openUrl returns, so this polls for about a second (500
    // times 2 ms).
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::ifstream in(seen);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);
}

} // namespace
