/*
 * Derives a character's body landmarks from its measurements, and builds, mirrors, scales and
 * tidies the shapes drawn on them. Point lists go through builders such as curve, taper and star,
 * which return shapes; later steps edit those shapes' paths in place through for_points. A shape
 * carries its own bounds, so code that changes coordinates must recompute them: both, grown and
 * finish_shapes decide from the bounds, not the path. finish_shapes may merge neighbours, after
 * which they can no longer be moved or restyled separately.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"

namespace artgen::rig {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Applies f to every (x, y) of a path in place.
template <class F>
void for_points(std::vector<float>& p, F f) {
  // A path is one flat list in which each op code is followed by its points, so the walk must know
  // every op's length; a wrong count would read coordinates as ops from there on. A cubic carries
  // three points (six floats), a close none, other ops one.
  for (size_t i = 0; i < p.size();) {
    int op = static_cast<int>(p[i++]);
    int n = op == rt::kCubic ? 3 : op == rt::kClose ? 0 : 1;
    for (int k = 0; k < n && i + 1 < p.size(); ++k, i += 2) f(p[i], p[i + 1]);
  }
}

}  // namespace

Body body_of(const CharacterStyle& s) {
  Body b{};
  b.cx = kCx;
  b.cy = s.head_cy;
  b.rx = s.head_rx;
  b.ry = s.head_ry;
  b.chin_y = s.head_cy + s.head_ry;
  b.eye_y = s.head_cy + s.eye_dy;
  b.brow_y = b.eye_y - 46 * s.eye_size;
  b.nose_y = s.head_cy + 0.45 * s.head_ry;
  b.mouth_y = s.head_cy + 0.7 * s.head_ry;
  b.neck_w = s.neck_w;
  // The neck starts at mouth height, above the chin, so head and neck overlap without a gap.
  b.neck_top = s.head_cy + 0.7 * s.head_ry;
  b.shoulder_y = s.shoulder_y;
  b.shoulder_x = kCx + s.shoulder_w / 2;
  b.waist_y = s.waist_y;
  b.waist_x = kCx + s.waist_w / 2;
  b.hip_y = s.hip_y;
  b.hip_x = kCx + s.hip_w / 2;
  b.crotch_y = s.hip_y + 42;
  b.arm_w = s.arm_w;
  b.leg_w = s.leg_w;
  b.elbow_x = b.shoulder_x + 14;
  b.elbow_y = (s.shoulder_y + s.waist_y) / 2 + 18;
  b.wrist_x = b.shoulder_x + 26;
  b.wrist_y = s.hip_y + 16;
  // A quarter of the hip width is the middle of one side: with hip_w 160 the hip edge is at x 380,
  // the knee at 346 and the ankle at 350.
  b.knee_x = kCx + s.hip_w / 4 + 6;
  b.knee_y = (s.hip_y + s.ankle_y) / 2 + 12;
  b.ankle_x = kCx + s.hip_w / 4 + 10;
  b.ankle_y = s.ankle_y;
  b.foot_y = s.ankle_y + 36;
  return b;
}

Pts mirror_pts(const Pts& xy) {
  Pts out(xy);
  for (size_t i = 0; i < out.size(); i += 2) out[i] = 2 * kCx - out[i];
  return out;
}

// Walks the right half backwards, so the left side runs bottom to top and the outline closes
// without crossing itself. For example, (300,100), (340,150), (300,200) gains only (260,150).
Pts sym(const Pts& right) {
  Pts out(right);
  const size_t n = right.size() / 2;
  for (size_t k = n; k-- > 0;) {
    double x = right[2 * k], y = right[2 * k + 1];
    if (std::abs(x - kCx) < 0.5) continue;  // points on the centre line appear once
    out.push_back(2 * kCx - x);
    out.push_back(y);
  }
  return out;
}

// Gives n + 1 points, both ends included, so n must be at least 1. Since y grows downwards, rising
// angles turn clockwise on screen.
Pts arc(double cx, double cy, double rx, double ry, double deg0, double deg1, int n) {
  Pts out;
  for (int i = 0; i <= n; ++i) {
    double a = (deg0 + (deg1 - deg0) * i / n) * kPi / 180;
    out.push_back(cx + rx * std::cos(a));
    out.push_back(cy + ry * std::sin(a));
  }
  return out;
}

Pts join(std::initializer_list<Pts> parts) {
  Pts out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Shape mirror(Shape s) {
  if (s.kind == Shape::Kind::Text) {
    // Only the position of a text is mirrored; its letters still read forwards.
    s.x = float(2 * kCx - s.x);
  } else {
    for_points(s.path, [](float& x, float&) { x = float(2 * kCx - x); });
  }
  s.bounds = rt::shape_bounds(s);
  return s;
}

void both(Shapes& out, const Shape& s) {
  // Mirror images that overlap would cancel where they cross under the winding fill rule, so
  // only shapes clear of the centre line are joined into one path.
  const bool clear = s.kind == Shape::Kind::Path && (s.bounds.x0 >= kCx || s.bounds.x1 <= kCx);
  // A shape spanning x 310 to 340 shares a path with its image at 260 to 290; one spanning 290 to
  // 310 is stored twice, as is any text.
  if (!clear) {
    out.push_back(s);
    out.push_back(mirror(s));
    return;
  }
  Shape joined = s;
  const Shape m = mirror(s);
  joined.path.insert(joined.path.end(), m.path.begin(), m.path.end());
  joined.bounds = rt::shape_bounds(joined);
  out.push_back(std::move(joined));
}

Shapes with_mirrors(const Shapes& right) {
  Shapes out;
  for (const auto& s : right) both(out, s);
  return out;
}

Shape taper(double x0, double y0, double w0, double x1, double y1, double w1, Style st, double bend) {
  // The minimum length avoids dividing by zero when both ends coincide. The normal of a
  // left-to-right stroke points down, so a negative bend lifts its middle.
  double dx = x1 - x0, dy = y1 - y0, len = std::max(std::hypot(dx, dy), 1e-6);
  double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  double mx = (x0 + x1) / 2 + nx * bend, my = (y0 + y1) / 2 + ny * bend, wm = (w0 + w1) / 2;
  return blob({x0 + nx * w0 / 2, y0 + ny * w0 / 2, mx + nx * wm / 2, my + ny * wm / 2, x1 + nx * w1 / 2, y1 + ny * w1 / 2,
               x1 + ux * w1 * 0.45, y1 + uy * w1 * 0.45, x1 - nx * w1 / 2, y1 - ny * w1 / 2, mx - nx * wm / 2, my - ny * wm / 2,
               x0 - nx * w0 / 2, y0 - ny * w0 / 2, x0 - ux * w0 * 0.45, y0 - uy * w0 * 0.45},
              st);
}

// Passes through every given point, taking the tangent at each from its two neighbours. At least
// one point is required, as the first is read unchecked.
Shape curve(const Pts& xy, uint32_t colour, float width) {
  const size_t n = xy.size() / 2;
  std::vector<float> p = {rt::kMove, float(xy[0]), float(xy[1])};
  auto P = [&](long i) {
    // Clamping repeats the end points, which stand in for the missing neighbours of the first and
    // last segments.
    i = std::clamp<long>(i, 0, long(n) - 1);
    return std::pair<double, double>{xy[2 * i], xy[2 * i + 1]};
  };
  for (long i = 0; i + 1 < long(n); ++i) {
    auto [x0, y0] = P(i - 1);
    auto [x1, y1] = P(i);
    auto [x2, y2] = P(i + 1);
    auto [x3, y3] = P(i + 2);
    p.insert(p.end(), {float(rt::kCubic), float(x1 + (x2 - x0) / 6), float(y1 + (y2 - y0) / 6), float(x2 - (x3 - x1) / 6),
                       float(y2 - (y3 - y1) / 6), float(x2), float(y2)});
  }
  Shape s;
  s.path = std::move(p);
  s.has_stroke = true;
  s.stroke = colour;
  s.stroke_width = width;
  s.bounds = rt::shape_bounds(s);
  return s;
}

void band(Shapes& out, const Pts& xy, double width) {
  // The wider ink line goes first; the white one covers its middle and leaves 2.5 units of edge on
  // each side.
  out.push_back(curve(xy, kInk, float(width + 5)));
  out.push_back(curve(xy, kWhite, float(width)));
}

Shape star(double cx, double cy, double r_out, double r_in, int points, Style st, double turn_deg) {
  Pts xy;
  for (int i = 0; i < 2 * points; ++i) {
    double a = (turn_deg + 180.0 * i / points) * kPi / 180, r = i % 2 ? r_in : r_out;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return polygon(xy, st);
}

Shape moved(Shape s, double dx, double dy, double scale, double ox, double oy) {
  auto f = [&](float& x, float& y) {
    x = float(ox + (x - ox) * scale + dx);
    y = float(oy + (y - oy) * scale + dy);
  };
  if (s.kind == Shape::Kind::Text) {
    f(s.x, s.y);
    s.font_size = float(s.font_size * scale);
  } else {
    for_points(s.path, f);
    // Line width grows by the square root, so enlarged drawings don't get heavy outlines: scale
    // 1.44 widens a stroke by 1.2.
    s.stroke_width = float(s.stroke_width * std::sqrt(scale));
  }
  s.bounds = rt::shape_bounds(s);
  return s;
}

void grown(Shapes& shapes, int round) {
  if (round <= 0 || shapes.empty()) return;
  rt::Rect box;
  // All shapes scale about the centre of their common box, so the pieces of a drawing stay
  // together.
  for (const auto& s : shapes) box.unite(s.bounds);
  const double ox = (box.x0 + box.x1) / 2, oy = (box.y0 + box.y1) / 2;
  for (auto& s : shapes) s = moved(s, 0, 0, 1 + 0.12 * round, ox, oy);
}

double hash01(int a, int b, int c) {
  uint32_t h = 2166136261u;
  for (int v : {a, b, c}) {
    h ^= uint32_t(v) + 0x9e3779b9u + (h << 6) + (h >> 2);
    h *= 16777619u;
  }
  // The remainder is at most 10006, which keeps the result below 1.
  return (h % 10007) / 10007.0;
}

void finish_shapes(Shapes& shapes) {
  const float lo = 3, hi_x = float(kRigW - 3), hi_y = float(kRigH - 3);
  for (auto& s : shapes) {
    if (s.kind == Shape::Kind::Text) {
      s.x = std::clamp(s.x, lo, hi_x);
      s.y = std::clamp(s.y, lo, hi_y);
    } else {
      for_points(s.path, [&](float& x, float& y) {
        // Snaps to half units, so 12.3 becomes 12.5. Control points are clamped too, and a cubic
        // never leaves the hull of its control points, so curves also stay inside.
        x = std::clamp(std::round(x * 2) / 2, lo, hi_x);
        y = std::clamp(std::round(y * 2) / 2, lo, hi_y);
      });
    }
    // The joining below compares these bounds, so they must match the rounded path.
    s.bounds = rt::shape_bounds(s);
  }
  // Neighbours drawn alike that do not touch become one path: the picture is the same and
  // the file has fewer shapes to read.
  Shapes joined;
  std::vector<rt::Rect> pieces;  // the parts of the last joined shape
  auto same_look = [](const Shape& a, const Shape& b) {
    return a.kind == Shape::Kind::Path && b.kind == Shape::Kind::Path && a.has_fill == b.has_fill && a.has_stroke == b.has_stroke &&
           a.fill == b.fill && a.stroke == b.stroke && a.stroke_width == b.stroke_width;
  };
  auto touches = [](const rt::Rect& a, const rt::Rect& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; };
  for (auto& s : shapes) {
    // Only the last joined shape is a candidate, which preserves the stacking order. Testing each
    // piece rather than the united box lets a shape join in a gap between earlier pieces.
    bool apart = !joined.empty() && same_look(joined.back(), s);
    for (const auto& p : pieces) apart = apart && !touches(p, s.bounds);
    if (apart) {
      Shape& last = joined.back();
      last.path.insert(last.path.end(), s.path.begin(), s.path.end());
      last.bounds.unite(s.bounds);
      pieces.push_back(s.bounds);
    } else {
      joined.push_back(std::move(s));
      // Reads the bounds from the stored shape, because s has just been moved from.
      pieces.assign(1, joined.back().bounds);
    }
  }
  shapes = std::move(joined);
}

}  // namespace artgen::rig
