#pragma once
#include <cstdint>

namespace rt {

// Per-channel multipliers and offsets (offsets in 0..255 units), as timeline art uses them.
struct ColourTransform {
  double rm = 1, gm = 1, bm = 1, am = 1;
  double ro = 0, go = 0, bo = 0, ao = 0;

  bool operator==(const ColourTransform&) const = default;
  bool is_identity() const { return *this == ColourTransform{}; }

  // `inner` applies first, then this one: the result is this ∘ inner.
  ColourTransform after(const ColourTransform& inner) const {
    return {rm * inner.rm, gm * inner.gm, bm * inner.bm, am * inner.am,
            rm * inner.ro + ro, gm * inner.go + go, bm * inner.bo + bo, am * inner.ao + ao};
  }

  // Applies to a non-premultiplied 0xAARRGGBB colour.
  uint32_t apply(uint32_t argb) const;
};

}  // namespace rt
