#pragma once
#include <string>

namespace platform {

// Tells the user something they must act on. A modal box when a display is there; in headless runs
// (tests, the null video back end) the text goes to standard error instead, so nothing waits on a click.
void ShowMessage(const std::string& title, const std::string& text);

void SetMessagesHeadless(bool headless);
// The last text shown, for tests.
const std::string& LastMessage();

} // namespace platform
