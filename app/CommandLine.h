#pragma once

#include <optional>

// What farolin answers from its command line alone, before any window or display: --help and --version print to
// standard output and end the program, which works on a terminal without a desktop (over ssh, in a package's checks).
// Nothing for any other command line, which starts the window.
std::optional<int> AnswerWithoutWindow(int& argc, char** argv);
