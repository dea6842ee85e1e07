#pragma once

namespace rt {

// The largest window the app holds pixels for: at most kLargestWindowSide pixels a side and
// kMostWindowPixels in all, far above any screen's. A full redraw and a shot of the screen each
// fill a picture of the window's size, 256 MB at the bound (16384 x 16384 would be a gigabyte),
// so the bound is what keeps a window's memory and drawing time in hand. The driver's window,
// the desktop window and the save's pictures share it.
inline constexpr int kLargestWindowSide = 16384;
inline constexpr long long kMostWindowPixels = 64LL * 1024 * 1024;

// In floating point, so that any size a caller reads (a number of any size, NaN) compares
// safely; within the sides the product is exact.
constexpr bool within_window_bound(double width, double height) {
  return width <= kLargestWindowSide && height <= kLargestWindowSide &&
         width * height <= static_cast<double>(kMostWindowPixels);
}

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The size the app takes for a window of width x height: the window's own within the bound;
// past it, each side held to kLargestWindowSide, then both scaled down alike, to whole pixels,
// until the whole is within kMostWindowPixels.
WindowSize bounded_window(int width, int height);

}  // namespace rt
