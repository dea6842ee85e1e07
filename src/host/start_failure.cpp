#include "host/start_failure.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/ending_signals.h"

namespace host {

namespace {

bool has_value(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// A box waits for someone to close it, so it shows only in a desktop session: never under
// the dummy or offscreen drivers that tests and CI run with, nor without a display to reach.
bool on_a_desktop() {
  if (!has_value("DISPLAY") && !has_value("WAYLAND_DISPLAY")) return false;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

// SDL's video drivers that show nothing on any screen.
constexpr const char* kUnseenDrivers[] = {"offscreen", "dummy"};

// The children of the thread that shows the box, written before the box shows: a signal
// handler can only read it.
char g_box_children[64];

// SDL shows the box from a process of its own (a fork on X11, zenity on Wayland), which would
// stay on the screen after the app ended: it ends first. Only async-signal-safe calls.
void end_with_the_box(int) {
  const int fd = open(g_box_children, O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char buf[256];
    long pid = 0;
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] >= '0' && buf[i] <= '9') {
          pid = pid * 10 + (buf[i] - '0');
        } else {
          if (pid > 0) kill(static_cast<pid_t>(pid), SIGTERM);
          pid = 0;
        }
      }
    }
    if (pid > 0) kill(static_cast<pid_t>(pid), SIGTERM);
    close(fd);
  }
  _exit(1);
}

// While it lives, SIGTERM, SIGINT and SIGHUP end the app with status 1, as closing the box
// does. It replaces the handlers in place (SDL's, or the app's own), which would only ask a
// loop to end that does not run while the box waits, and puts them back afterwards.
class EndOnSignals {
 public:
  EndOnSignals() {
    std::snprintf(g_box_children, sizeof g_box_children, "/proc/self/task/%ld/children", static_cast<long>(gettid()));
    struct sigaction ending {};
    ending.sa_handler = end_with_the_box;
    sigemptyset(&ending.sa_mask);
    for (int s : desktop::kEndingSignals) sigaddset(&ending.sa_mask, s);
    for (size_t i = 0; i < std::size(desktop::kEndingSignals); ++i) sigaction(desktop::kEndingSignals[i], &ending, &before_[i]);
  }
  ~EndOnSignals() {
    for (size_t i = 0; i < std::size(desktop::kEndingSignals); ++i) sigaction(desktop::kEndingSignals[i], &before_[i], nullptr);
  }
  EndOnSignals(const EndOnSignals&) = delete;
  EndOnSignals& operator=(const EndOnSignals&) = delete;

 private:
  struct sigaction before_[std::size(desktop::kEndingSignals)] {};
};

}  // namespace

int cannot_start(const std::string& message) {
  std::fprintf(stderr, "heroloom: %s\n", message.c_str());
  const bool video_was_up = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // A box that cannot be shown leaves the message on standard error alone.
  if (on_a_desktop()) {
    EndOnSignals ending;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Heroloom cannot start", message.c_str(), nullptr);
  }
  if (!video_was_up) SDL_Quit();
  return 1;
}

std::string no_display() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((asked && *asked) || !driver) return {};
  auto is_driver = [&](const char* d) { return std::strcmp(d, driver) == 0; };
  if (std::none_of(std::begin(kUnseenDrivers), std::end(kUnseenDrivers), is_driver)) return {};
  std::vector<std::string> named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (has_value(variable)) named.push_back('"' + std::string(std::getenv(variable)) + '"');
  if (named.empty()) return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  if (named.size() == 1) return "the display " + named[0] + " cannot be reached";
  return "the displays " + named[0] + " and " + named[1] + " cannot be reached";
}

}  // namespace host
