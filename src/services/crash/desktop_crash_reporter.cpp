/*
 * Writes a text report with a backtrace when the process dies from a fatal signal or an uncaught
 * exception. start prepares everything ahead of time: it creates the folder, copies the folder and
 * project line into fixed buffers, and installs the handlers. At the crash, the signal handler and
 * the terminate handler both go through writeReport, which uses only those buffers and the stack,
 * and then let the process end. The handlers do not refer to the reporter object, so they keep
 * working after another reporter is put in use.
 */
#include "services/crash/desktop_crash_reporter.h"

#include "engine/base/global.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zubo {
namespace {

engine::Global<std::shared_ptr<CrashReporter>> reporterInUse;

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int MAX_FRAMES = 64;

// Filled in by `start`, read by the handlers: fixed buffers, since a signal handler may not allocate.
char reportFolder[1024];
char projectLine[256];

// write may accept only part of the text, so the loop goes on from where it stopped; an error ends
// it, since a crashing process has nowhere to report one.
void writeText(int fd, const char* text) {
    size_t length = std::strlen(text);
    while (length > 0) {
        ssize_t n = ::write(fd, text, length);
        if (n <= 0) return;
        text += n;
        length -= size_t(n);
    }
}

/// Decimal digits of a non-negative number, without the C library's formatting.
void appendNumber(char* out, size_t capacity, long value) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 24);
    size_t at = std::strlen(out);
    while (n > 0 && at + 1 < capacity)
        out[at++] = digits[--n];
    out[at] = 0;
}

int openReport() {
    // Large enough for the longest name: 1023 characters of folder, 7 for "/crash-", up to 19
    // digits, a dash, up to 19 digits and 4 for ".txt" make 1073.
    char path[1200];
    path[0] = 0;
    // The limit given to strncat leaves out the terminator it adds, hence the 1 subtracted here
    // and below.
    std::strncat(path, reportFolder, sizeof path - 1);
    std::strncat(path, "/crash-", sizeof path - std::strlen(path) - 1);
    appendNumber(path, sizeof path, long(std::time(nullptr)));
    std::strncat(path, "-", sizeof path - std::strlen(path) - 1);
    // Time and process number together keep processes that crash in the same second from sharing a
    // file, as in crash-1700000000-4321.txt.
    appendNumber(path, sizeof path, long(getpid()));
    std::strncat(path, ".txt", sizeof path - std::strlen(path) - 1);
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void writeReport(const char* what, const char* detail) {
    int fd = openReport();
    // Without a file there is no report, but the callers still go on to end the process.
    if (fd < 0) return;
    writeText(fd, projectLine);
    writeText(fd, what);
    if (detail) {
        writeText(fd, ": ");
        writeText(fd, detail);
    }
    writeText(fd, "\n\nbacktrace:\n");
    void* frames[MAX_FRAMES];
    int count = backtrace(frames, MAX_FRAMES);
    // Writes the symbols straight to the file; the variant that returns strings would allocate
    // memory, which a signal handler may not do.
    backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

// Returns only string literals, so the handler can use the result without allocating.
const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "fatal signal SIGSEGV (bad memory access)";
    case SIGABRT:
        return "fatal signal SIGABRT (abort)";
    case SIGBUS:
        return "fatal signal SIGBUS (bad memory access)";
    case SIGFPE:
        return "fatal signal SIGFPE (arithmetic fault)";
    case SIGILL:
        return "fatal signal SIGILL (bad instruction)";
    }
    return "fatal signal";
}

void onFatalSignal(int signal) {
    writeReport(signalName(signal), nullptr);
    // The default action ends the process as the signal would have (and leaves a core where one is made).
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this one stays pending and takes
    // effect, with the default action, once the handler returns.
    std::raise(signal);
}

void onTerminate() {
    const char* detail = "no exception";
    // Declared outside the try block, because detail points into it after the exception has been
    // left behind.
    std::string message;
    // Terminate can also be called with no exception in flight, for instance when a joinable
    // thread is destroyed; the report then says "no exception".
    if (std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = e.what();
            detail = message.c_str();
        } catch (...) {
            detail = "an exception of an unknown type";
        }
    }
    writeReport("uncaught exception", detail);
    // The abort that follows must not write a second report.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

CrashReporter& CrashReporter::current() {
    // The data folder is looked up only when no reporter was set, so calling use first avoids the
    // need for a world here.
    if (!reporterInUse.get())
        reporterInUse = std::shared_ptr<CrashReporter>(
            std::make_shared<DesktopCrashReporter>(engine::world().host().dataFolder()));
    return *reporterInUse.get();
}

void CrashReporter::use(std::shared_ptr<CrashReporter> reporter) {
    reporterInUse = std::move(reporter);
}

DesktopCrashReporter::DesktopCrashReporter(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder) / "crashes") {}

void DesktopCrashReporter::start(const std::string& projectId, const std::string&, const std::string&) {
    std::error_code ec;
    // An error is not raised: if the folder cannot be made, opening the report fails later and no
    // report is written.
    std::filesystem::create_directories(folder_, ec);
    // The buffers are filled before any handler is installed, since a handler may run as soon as
    // it is in place. Text that is too long is cut to the buffer.
    std::snprintf(reportFolder, sizeof reportFolder, "%s", folder_.c_str());
    std::snprintf(projectLine, sizeof projectLine, "project: %s\n", projectId.c_str());
    // The first backtrace loads the unwinder; done here, the handlers need not load anything.
    void* warmUp[1];
    backtrace(warmUp, 1);
    for (int signal : FATAL_SIGNALS) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        // Puts the default action back as the handler is entered, so a repeat of the same signal
        // inside the handler ends the process instead of running the handler again.
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
    std::set_terminate(onTerminate);
}

} // namespace zubo
