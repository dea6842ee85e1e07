#pragma once
#include <string>

namespace host {

// Ends a start that cannot go on: "heroloom: MESSAGE" on standard error and, on a desktop,
// the same message in a box the user closes, as an app started from a menu has no terminal
// to show it. Returns the exit status, 1.
int cannot_start(const std::string& message);

// Why the window would show on no screen: SDL, told no video driver, found no display and fell
// back to one that draws nowhere (offscreen, dummy). Empty when the window can be seen, or when
// such a driver was asked for, as tests do.
std::string no_display();

}  // namespace host
