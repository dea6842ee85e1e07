/*
 * Applies a transform to a packed colour channel by channel, then packs the four results again.
 */
#include "runtime/colour_transform.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
uint32_t channel(double v, double m, double o) {
  // Clamping keeps each result within its byte: 200 * 1.5 gives 255, not 300.
  double r = std::clamp(v * m + o, 0.0, 255.0);
  return static_cast<uint32_t>(std::lround(r));
}
}  // namespace

uint32_t ColourTransform::apply(uint32_t argb) const {
  uint32_t a = channel((argb >> 24) & 0xff, am, ao);
  uint32_t r = channel((argb >> 16) & 0xff, rm, ro);
  uint32_t g = channel((argb >> 8) & 0xff, gm, go);
  uint32_t b = channel(argb & 0xff, bm, bo);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace rt
