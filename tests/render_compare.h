#pragma once
// Comparing pictures of the same screen drawn in different ways.
#include <algorithm>
#include <cstdlib>

#include "runtime/geometry.h"
#include "runtime/image.h"

namespace render_compare {

// How many pixels differ between two pictures of the same size, leaving out those in `apart`
// and 2 pixels around it. Drawing through a clip, cairo may round a few antialiased edge pixels
// differently, by up to about 13 steps of 255 where strokes turn sharply near the clip: up to 16
// such pixels a picture are forgiven. A pixel left stale differs by more, or comes with many others.
inline int differing(const rt::Image& a, const rt::Image& b, const rt::Rect& apart = {}) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0, rounded = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (!apart.empty() && x >= apart.x0 - 2 && x <= apart.x1 + 2 && y >= apart.y0 - 2 && y <= apart.y1 + 2) continue;
      int most = 0;
      for (int sh : {0, 8, 16}) most = std::max(most, std::abs(int((a.at(x, y) >> sh) & 0xff) - int((b.at(x, y) >> sh) & 0xff)));
      if (most > 16) ++n;
      else if (most > 4) ++rounded;
    }
  return n + std::max(0, rounded - 16);
}

}  // namespace render_compare
