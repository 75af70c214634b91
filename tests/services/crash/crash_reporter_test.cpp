/*
 * Lets a child process die in two ways, by a raised signal and by an uncaught exception, and
 * checks the report it leaves on disk. The reporter is started only inside the dying statement, so
 * the surviving test process reads the file afterwards through the shared folder name.
 */
#include "services/crash/desktop_crash_reporter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace zubo {
namespace {

// Returns the text of the report when the folder holds exactly one file. Otherwise it returns the
// count, such as "reports: 0", which then appears in the failed expectation. The error code keeps
// a missing folder from throwing and makes it count as empty.
std::string onlyReportIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> reports;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        reports.push_back(it->path());
    if (reports.size() != 1) return "reports: " + std::to_string(reports.size());
    std::ifstream in(reports[0]);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] void throwUncaught() {
    // An exception leaving a thread's function ends the process through std::terminate. Thrown
    // directly in the death test, it could be caught by the test framework instead. The abort
    // after the join satisfies noreturn.
    std::thread([] { throw std::runtime_error("the rope snapped"); }).join();
    std::abort();
}

TEST(CrashReporterDeathTest, AFatalSignalOrAnUncaughtErrorLeavesOneReport) {
    // In this style the child starts the test program again and runs this test from its beginning
    // instead of continuing from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        void (*crash)();
        const char* expected;
    } cases[] = {
        {"signal", [] { std::raise(SIGSEGV); }, "fatal signal SIGSEGV"},
        {"exception", throwUncaught, "uncaught exception: the rope snapped"},
    };
    for (const Case& c : cases) {
        // The dying process may be a fresh run of this test, so the folder must have the same name in both.
        auto folder = std::filesystem::temp_directory_path() / ("zubotale-crash-test-" + std::string(c.name));
        // Removes what an interrupted earlier run may have left, since a second file would break
        // the count of one.
        std::filesystem::remove_all(folder);
        DesktopCrashReporter reporter(folder);
        EXPECT_DEATH(
            {
                reporter.start("0f8fad5b-d9cb-469f-a165-70867728950e", "", "");
                c.crash();
            },
            "")
            << c.name;
        // Read by the surviving process: the project id shows that the start values reached the
        // report, and the expected text tells the two causes apart.
        std::string report = onlyReportIn(reporter.folder());
        EXPECT_NE(report.find("project: 0f8fad5b-d9cb-469f-a165-70867728950e"), std::string::npos) << report;
        EXPECT_NE(report.find(c.expected), std::string::npos) << report;
        EXPECT_NE(report.find("backtrace:"), std::string::npos) << report;
        std::filesystem::remove_all(folder);
    }
}

} // namespace
} // namespace zubo
