#pragma once
#include <string>

namespace host {

// Ends a start that cannot go on: "heroloom: MESSAGE" on standard error and, on a desktop,
// the same message in a box the user closes, as an app started from a menu has no terminal
// to show it. Returns the exit status, 1.
int cannot_start(const std::string& message);

}  // namespace host
