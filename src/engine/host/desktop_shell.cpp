/*
 * Passes text to and from the SDL clipboard and starts the desktop's opener for web addresses.
 * openUrl puts each address through isWebUrl before it spawns a process.
 */
#include "engine/host/desktop_shell.h"

#include "engine/base/log.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_error.h>
#include <SDL2/SDL_stdinc.h>

#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine::shell {

bool setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        log::warning("cannot set the clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

std::string clipboardText() {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    // SDL allocated the text, so it is copied before SDL_free gives it back.
    std::string out = text;
    SDL_free(text);
    return out;
}

bool isWebUrl(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t schemeLength = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values and refused as
    // control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        log::warning("refused to open \"{}\": only http and https addresses are opened", url);
        return false;
    }
    const char* program = "xdg-open";
    char* const argv[] = {const_cast<char*>(program), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (int failed = posix_spawnp(&child, program, nullptr, nullptr, argv, environ); failed != 0) {
        log::warning("cannot start {} to open {}", program, url);
        return false;
    }
    // The opener returns at once or soon; a waiter reaps it so that it leaves no zombie behind.
    std::thread([child] {
        // The thread is detached and outlives this call, so it holds its own copy of the process
        // id.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    // Means that the opener was started; its exit status is not looked at.
    return true;
}

} // namespace engine::shell
