#include "desktop/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace desktop {

namespace {

volatile sig_atomic_t g_caught = 0;
int g_wake[2] = {-1, -1};  // a pipe the handler writes a byte to

// Only async-signal-safe calls: no SA_RESTART, so a wait the signal cuts short returns EINTR
// and the loop looks at what was caught.
void note(int signal) {
  const int saved = errno;
  g_caught = signal;
  if (g_wake[1] >= 0) {
    const ssize_t ignored = write(g_wake[1], "", 1);
    (void)ignored;
  }
  errno = saved;
}

}  // namespace

void catch_ending_signals() {
  int made[2];
  if (g_wake[0] < 0 && pipe2(made, O_CLOEXEC | O_NONBLOCK) == 0) {
    // Above the standard files: with standard input closed, the pipe would be taken for it.
    for (int i = 0; i < 2; ++i) {
      g_wake[i] = fcntl(made[i], F_DUPFD_CLOEXEC, 3);
      close(made[i]);
    }
  }
  struct sigaction caught {};
  caught.sa_handler = note;
  caught.sa_flags = SA_RESETHAND;
  sigemptyset(&caught.sa_mask);
  for (int s : kEndingSignals) sigaction(s, &caught, nullptr);
}

int ending_signal() { return g_caught; }

int ending_signal_fd() { return g_wake[0]; }

}  // namespace desktop
