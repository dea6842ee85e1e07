#include "host/start_failure.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

int cannot_start(const std::string& message) {
  std::fprintf(stderr, "heroloom: %s\n", message.c_str());
  const bool video_was_up = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // A box that cannot be shown leaves the message on standard error alone.
  if (on_a_desktop()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Heroloom cannot start", message.c_str(), nullptr);
  if (!video_was_up) SDL_Quit();
  return 1;
}

}  // namespace host
