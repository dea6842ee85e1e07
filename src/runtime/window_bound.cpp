#include "runtime/window_bound.h"

#include <algorithm>
#include <cmath>

namespace rt {

WindowSize bounded_window(int width, int height) {
  WindowSize s{std::min(width, kLargestWindowSide), std::min(height, kLargestWindowSide)};
  if (within_window_bound(s.width, s.height)) return s;
  const double scale = std::sqrt(static_cast<double>(kMostWindowPixels) / (static_cast<double>(s.width) * s.height));
  s.width = std::max(1, static_cast<int>(s.width * scale));
  s.height = std::max(1, static_cast<int>(s.height * scale));
  // The product of two rounded sides may still lie a pixel row past the bound.
  while (!within_window_bound(s.width, s.height)) (s.width >= s.height ? s.width : s.height) -= 1;
  return s;
}

}  // namespace rt
