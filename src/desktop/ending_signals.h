#pragma once
#include <csignal>

namespace desktop {

// The signals that ask a program to end: a shutdown or a logout, Ctrl-C, a closed terminal.
inline constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// From now on an ending signal only ends the program's loop, as a quit would, so that what it
// keeps (a choice waiting for the store) is written before it ends. A second one of the same
// signal ends the process at once, as the first would have.
void catch_ending_signals();
// The ending signal caught, or 0.
int ending_signal();
// Readable once an ending signal was caught, for a loop that waits on a file to wait on too.
int ending_signal_fd();

}  // namespace desktop
