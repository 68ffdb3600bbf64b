#pragma once
// What `blotvale --help` prints: every option the command line takes.

// The usage text, ending in a newline.
const char* UsageText();
