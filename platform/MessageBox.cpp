/*
 * Shows a message through SDL or prints it, first keeping its text, without the title, in a global
 * that tests can read.
 */
#include "platform/MessageBox.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
bool g_headless = false;
std::string g_last;
} // namespace

void SetMessagesHeadless(bool headless) {
    g_headless = headless;
}

const std::string& LastMessage() {
    return g_last;
}

void ShowMessage(const std::string& title, const std::string& text) {
    g_last = text;
    const bool headless = g_headless || std::getenv("BLOTVALE_HEADLESS_MESSAGES") != nullptr;
    // A box that SDL fails to show also ends up on standard error, so the message is not lost.
    if (headless ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

} // namespace platform
