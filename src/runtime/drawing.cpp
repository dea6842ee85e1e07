/*
 * Finds symbols by name and measures shapes. The name index holds pointers into the symbols
 * vector, so index() must run before find(), and again after that vector changes or the ArtworkDef
 * is copied.
 */
#include "runtime/drawing.h"

#include <algorithm>

namespace rt {

const SymbolDef* ArtworkDef::find(const std::string& name) const {
  auto it = std::lower_bound(by_name_.begin(), by_name_.end(), name,
                             [](const auto& e, const std::string& n) { return e.first < n; });
  return it != by_name_.end() && it->first == name ? it->second : nullptr;
}

void ArtworkDef::index() {
  by_name_.clear();
  for (const auto& s : symbols) by_name_.emplace_back(s.name, &s);
  std::sort(by_name_.begin(), by_name_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

int coordinates_after(float op) {
  auto is = [op](PathOp code) { return op == static_cast<float>(code); };
  return is(kMove) || is(kLine) ? 2 : is(kCubic) ? 6 : is(kClose) ? 0 : -1;
}

Rect shape_bounds(const Shape& s) {
  Rect r;
  if (s.kind == Shape::Kind::Text) {
    // Text metrics are not known without a font engine; an estimate keeps layout stable.
    double w = 0.55 * s.font_size * static_cast<double>(s.text.size());
    // With font_size 20 and four bytes of text, w is 44, so centred text at x = 100 starts at 78.
    double left = s.align < 0 ? s.x : s.align > 0 ? s.x - w : s.x - w / 2;
    r.add(left, s.y - s.font_size * 0.8);
    r.add(left + w, s.y + s.font_size * 0.25);
    return r;
  }
  const auto& p = s.path;
  size_t i = 0;
  while (i < p.size()) {
    const int n = coordinates_after(p[i++]);
    if (n < 0 || i + n > p.size()) break;  // the loader rejects such paths; stay safe anyway
    // Cubic control points count too, so the box covers the curve but may be larger than it.
    for (int k = 0; k < n; k += 2) r.add(p[i + k], p[i + k + 1]);
    i += n;
  }
  if (s.has_stroke && !r.empty()) {
    double h = s.stroke_width / 2;
    r.x0 -= h; r.y0 -= h; r.x1 += h; r.y1 += h;
  }
  return r;
}

}  // namespace rt
