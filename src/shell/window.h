#pragma once
#include "runtime/stage.h"

namespace shell {

// The wide layout: a width above 1.441441441441441 times the height (64-bit floating point).
inline bool is_wide(double width, double height) { return width > 1.441441441441441 * height; }
inline bool is_wide(const rt::Stage& s) { return is_wide(s.width(), s.height()); }
// Layout mode 1 (tall), 2 (wide) or 3 (in between); 1 and 3 are the narrow layouts.
inline int layout_mode(double width, double height) {
  if (width < 0.7 * height) return 1;
  if (is_wide(width, height)) return 2;
  return 3;
}

}  // namespace shell
