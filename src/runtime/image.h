#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// A picture: width × height pixels, 0xAARRGGBB, not premultiplied.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The part of it inside the rectangle (clipped to the picture).
  Image crop(int x, int y, int w, int h) const;
};

}  // namespace rt
