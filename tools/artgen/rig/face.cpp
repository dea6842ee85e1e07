#include <algorithm>
#include <cmath>

#include "draw.h"

// Face parts: nose, mouth, eyebrows, eyes, and the small items worn on the face.
namespace artgen::rig {

namespace {

int pick(int variant, int kinds) { return (variant - 1) % kinds; }
// How far past the table of kinds a variant lies: later rounds are drawn larger or bolder.
int round_of(int variant, int kinds) { return (variant - 1) / kinds; }

}  // namespace

Shapes draw_nose(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const double x = b.cx, y = b.nose_y, k = 1 + 0.15 * round_of(a.variant, 8);
  // On a furry face the skin colour reaches the nose alone, so the nose wears the face fur.
  Shapes out = r.style.suit ? face_fur(r) : Shapes{};
  switch ((pick(a.variant, 8) + r.style.face_start) % 8) {
    case 0:  // small button
      out.push_back(ellipse(x, y, 9 * k, 6 * k, shade(kLight)));
      out.push_back(curve({x - 8 * k, y + 2, x, y + 7 * k, x + 8 * k, y + 2}, kInk, 2.5f));
      break;
    case 1:  // hooked line
      out.push_back(blob({x + 2, y - 24 * k, x + 8 * k, y - 4, x + 11 * k, y + 5, x + 1, y + 6}, shade(kLight)));
      out.push_back(curve({x + 2, y - 26 * k, x + 8 * k, y - 4, x + 12 * k, y + 6, x, y + 8}, kInk, 2.5f));
      break;
    case 2:  // soft triangle
      out.push_back(blob({x, y - 18 * k, x + 10 * k, y + 6, x - 10 * k, y + 6}, kSoft));
      break;
    case 3:  // round tip with nostrils
      out.push_back(ellipse(x, y, 13 * k, 10 * k, kMain));
      out.push_back(ellipse(x - 6 * k, y + 4, 2.5, 2, kInkFill));
      out.push_back(ellipse(x + 6 * k, y + 4, 2.5, 2, kInkFill));
      break;
    case 4:  // long pointed
      out.push_back(curve({x - 2, y - 30 * k, x - 4, y - 8, x + 10 * k, y + 6, x - 2, y + 8}, kInk, 2.5f));
      out.push_back(polygon({x + 3, y - 4, x + 9 * k, y + 5, x + 2, y + 6}, shade(kLight)));
      break;
    case 5:  // little cat nose
      out.push_back(blob({x - 10 * k, y - 4, x + 10 * k, y - 4, x, y + 8 * k}, kDeep));
      out.push_back(curve({x, y + 8 * k, x, y + 14 * k}, kInk, 2));
      break;
    case 6:  // two dots
      out.push_back(ellipse(x, y + 1, 10 * k, 7, shade(kLight)));
      out.push_back(ellipse(x - 5 * k, y + 2, 2.5 * k, 3, kInkFill));
      out.push_back(ellipse(x + 5 * k, y + 2, 2.5 * k, 3, kInkFill));
      break;
    default:  // broad with nostril wings
      out.push_back(blob({x - 13 * k, y, x, y - 8, x + 13 * k, y, x, y + 8}, shade(kLight)));
      out.push_back(curve({x - 14 * k, y - 2, x - 10 * k, y + 7, x, y + 9, x + 10 * k, y + 7, x + 14 * k, y - 2}, kInk, 2.5f));
      out.push_back(curve({x - 3, y - 22 * k, x - 5, y - 8}, kShade, 2.5f));
      break;
  }
  return out;
}

namespace {

// Mouth kinds: half width, opening, smile (+ up at the corners), lean to one side.
struct MouthKind {
  double w, open, smile, lean;
};
const MouthKind kMouths[] = {
    {22, 0, 8, 0},    {26, 16, 10, 0}, {9, 10, 0, 0},   {22, 0, 6, 8},   {18, 0, 0, 0},  {20, 0, -8, 0},
    {22, 8, 8, 0},    {26, 6, 9, 0},   {18, 0, 4, 0},   {30, 24, 12, 0}, {10, 0, -3, 0}, {24, 0, 0, 0},
    {8, 4, 0, 0},     {26, 12, 2, 0},  {14, 22, 0, 0},  {24, 4, 10, 6},
};
constexpr int kMouthKinds = int(std::size(kMouths));

}  // namespace

Shapes draw_mouth(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (pick(a.variant, kMouthKinds) + 2 * r.style.face_start) % kMouthKinds;
  const MouthKind m = kMouths[kind];
  const double x = b.cx + m.lean, y = b.mouth_y, w = m.w, s = m.smile;
  Shapes out;
  if (a.layer >= 2) {
    // Lips: a band above and below the mouth, shaped to its width and opening.
    out.push_back(blob({x - w - 2, y - s - 1, x - w * 0.5, y - 9 - m.open * 0.2, x, y - 5 - m.open * 0.3, x + w * 0.5,
                        y - 9 - m.open * 0.2, x + w + 2, y - s - 1, x + w * 0.4, y - 2 - m.open * 0.1, x - w * 0.4, y - 2 - m.open * 0.1},
                       kSoft));
    out.push_back(blob({x - w, y - s + 2, x - w * 0.4, y + m.open + 3, x + w * 0.4, y + m.open + 3, x + w, y - s + 2,
                        x + w * 0.5, y + m.open + 13, x - w * 0.5, y + m.open + 13},
                       kSoft));
    return out;
  }
  switch (kind) {
    case 2: case 12: case 14:  // round openings
      out.push_back(ellipse(x, y + m.open * 0.3, w, m.open, {kDark, kInk, 2.5f}));
      break;
    case 4: case 11:
      if (kind == 4) out.push_back(curve({x - w, y, x + w, y}, kInk, 3));
      else out.push_back(curve({x - w, y, x - w / 2, y - 5, x, y + 4, x + w / 2, y - 5, x + w, y}, kInk, 3));
      break;
    case 8:  // "w"
      out.push_back(curve({x - w, y - 6, x - w / 2, y + 5, x, y - 2, x + w / 2, y + 5, x + w, y - 6}, kInk, 3));
      break;
    case 13:  // gritted teeth
      out.push_back(round_rect(x - w, y - 7, 2 * w, 16, 6, kMain));
      out.push_back(line({x - w, y + 1, x + w, y + 1}, kInk, 2));
      for (int i = -2; i <= 2; ++i) out.push_back(line({x + i * w / 3, y - 6, x + i * w / 3, y + 8}, kInk, 2));
      break;
    default:
      if (m.open > 0) {
        // Open smile: dark inside, teeth along the top, tongue at the bottom.
        out.push_back(blob({x - w, y - s, x, y - 2, x + w, y - s, x + w * 0.5, y + m.open, x - w * 0.5, y + m.open}, {kDark, kInk, 2.5f}));
        out.push_back(blob({x - w * 0.72, y - s * 0.6, x, y, x + w * 0.72, y - s * 0.6, x, y + 4}, kMain));
        out.push_back(ellipse(x + 2, y + m.open * 0.62, w * 0.36, m.open * 0.28, kSoft));
        if (kind == 6) out.push_back(blob({x - 9, y + m.open - 4, x + 11, y + m.open - 4, x + 8, y + m.open + 14, x - 6, y + m.open + 14}, kSoft));
        if (kind == 7 || kind == 15) out.push_back(polygon({x + w * 0.42, y - 4, x + w * 0.64, y - 5, x + w * 0.52, y + 9}, kMain));
      } else {
        out.push_back(curve({x - w, y - s, x - w * 0.4, y, x + w * 0.4, y, x + w, y - s + (kind == 3 ? -4 : 0)}, kInk, 3));
        if (kind == 3) out.push_back(curve({x + w + 2, y - s - 8, x + w + 4, y - s - 1}, kInk, 2.5f));
        if (kind == 10) out.push_back(curve({x - w * 0.6, y + 6, x + w * 0.6, y + 6}, kShade, 2));
      }
      break;
  }
  return out;
}

namespace {

// Eyebrow kinds, for the right brow: inner and outer end (x from the centre line, y above the
// eye), thickness at each end and bend (up is negative).
struct BrowKind {
  double x0, y0, x1, y1, w0, w1, bend;
};
const BrowKind kBrows[] = {
    {18, 0, 66, 4, 9, 5, -8},   {16, 2, 64, 2, 15, 12, 0},  {14, 10, 66, -6, 12, 7, -2}, {16, -8, 64, 6, 10, 6, -3},
    {26, 0, 46, 0, 14, 14, 0},  {14, 2, 70, -2, 18, 12, -6}, {22, -8, 62, -6, 6, 4, -10}, {22, 0, 52, 2, 14, 12, 2},
    {10, 4, 74, 8, 10, 5, -12}, {18, 0, 64, 2, 11, 8, -4},
};
constexpr int kBrowKinds = int(std::size(kBrows));

}  // namespace

Shapes draw_eyebrow(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (pick(a.variant, kBrowKinds) + r.style.face_start) % kBrowKinds;
  const BrowKind k = kBrows[kind];
  const double grow = 1 + 0.2 * round_of(a.variant, kBrowKinds), y = b.brow_y, sc = r.style.eye_size;
  Shapes right;
  if (kind == 5) {  // bushy: a jagged lower edge
    right.push_back(polygon({b.cx + k.x0, y - 10, b.cx + 40, y - 16, b.cx + k.x1 * sc, y - 8, b.cx + k.x1 * sc - 6, y + 4,
                             b.cx + 54, y, b.cx + 46, y + 6, b.cx + 36, y + 2, b.cx + 26, y + 8, b.cx + k.x0, y + 4},
                            kMain));
  } else if (kind == 9) {  // split by a scar
    right.push_back(taper(b.cx + k.x0, y + k.y0, k.w0, b.cx + 36, y - 2, k.w0, kMain, -2));
    right.push_back(taper(b.cx + 46, y - 2, k.w1, b.cx + k.x1 * sc, y + k.y1, k.w1 * 0.7, kMain, -2));
  } else {
    right.push_back(taper(b.cx + k.x0, y + k.y0, k.w0 * grow, b.cx + k.x1 * sc, y + k.y1, k.w1 * grow, kMain, k.bend));
  }
  Shapes out = right;
  for (const auto& s : right) out.push_back(kind == 3 && round_of(a.variant, kBrowKinds) ? moved(mirror(s), 0, -6) : mirror(s));
  return out;
}

namespace {

// Eye kinds: half width, lid height above and below, tilt (outer corner up), iris size
// against the eye's height, pupil (0 round, 1 slit, 2 star, 3 ring), lashes.
struct EyeKind {
  double w, top, bottom, tilt, iris;
  int pupil;
  bool lashes;
};
const EyeKind kEyes[] = {
    {24, 22, 16, 0, 0.95, 0, false}, {28, 15, 11, -6, 0.95, 0, true}, {26, 10, 13, 4, 1.0, 0, false},
    {26, 18, 12, -2, 0.9, 1, false}, {24, 25, 22, 0, 0.7, 0, false}, {28, 18, 9, -10, 0.95, 0, true},
    {26, 20, 15, 0, 1.0, 2, true},   {30, 10, 8, -3, 1.0, 0, false}, {24, 24, 18, 2, 1.0, 3, true},
    {27, 17, 14, -4, 0.95, 0, true}, {22, 20, 16, 0, 0.85, 1, true}, {30, 22, 14, -2, 0.9, 0, true},
};
constexpr int kEyeKinds = int(std::size(kEyes));

}  // namespace

Shapes draw_eye(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (pick(a.variant, kEyeKinds) + r.style.face_start) % kEyeKinds;
  const EyeKind k = kEyes[kind];
  // Eyes are drawn taller than the table's widths, for a friendly, open look.
  const double grow = 1 + 0.1 * round_of(a.variant, kEyeKinds), sc = 1.3 * r.style.eye_size * grow;
  const double ex = b.cx + r.style.eye_dx * (kind == 7 ? 1.15 : 1.1), ey = b.eye_y, w = k.w * r.style.eye_size * grow;
  auto top = [&](double u) { return ey - k.top * sc * (1 - u * u) + k.tilt * u; };
  auto bottom = [&](double u) { return ey + k.bottom * sc * (1 - u * u) + k.tilt * u * 0.5; };
  Shapes right;
  const int n = 8;
  if (a.layer == 1) {
    Pts white;
    for (int i = 0; i <= n; ++i) { double u = -1 + 2.0 * i / n; white.insert(white.end(), {ex + u * w, top(u)}); }
    for (int i = n - 1; i > 0; --i) { double u = -1 + 2.0 * i / n; white.insert(white.end(), {ex + u * w, bottom(u)}); }
    right.push_back(polygon(white, {kWhite, kInk, 2}));
    Pts lid;
    for (int i = 0; i <= n; ++i) { double u = -1 + 2.0 * i / n; lid.insert(lid.end(), {ex + u * (w + 2), top(u) - 1}); }
    right.push_back(curve(lid, kInk, 5));
    if (k.lashes) {
      double u = 0.85;
      right.push_back(line({ex + u * w, top(u), ex + w + 12, top(u) - 10}, kInk, 3));
      right.push_back(line({ex + 0.55 * w, top(0.55), ex + 0.7 * w + 6, top(0.55) - 13}, kInk, 3));
    }
  } else {
    // The iris, kept between the lids so it never spills out of the eye.
    const double ir = (k.top + k.bottom) * 0.42 * sc * k.iris;
    const double icx = ex - 2, icy = (top(0) + bottom(0)) / 2 + 1;
    auto clamped_circle = [&](double cx, double cy, double rr, double from, double to) {
      Pts p;
      for (int i = 0; i <= 10; ++i) {
        double t = (from + (to - from) * i / 10) * 3.14159265 / 180;
        double x = cx + rr * std::cos(t), y = cy + rr * std::sin(t);
        double u = std::clamp((x - ex) / w, -0.98, 0.98);
        p.insert(p.end(), {x, std::clamp(y, top(u) + 1, bottom(u) - 1)});
      }
      return p;
    };
    if (a.layer == 2) {
      right.push_back(polygon(clamped_circle(icx, icy, ir, 0, 360), {kWhite, kInk, 2}));
      const double pr = ir * 0.5;
      switch (k.pupil) {
        case 1: right.push_back(blob({icx, icy - pr * 1.6, icx + pr * 0.35, icy, icx, icy + pr * 1.6, icx - pr * 0.35, icy}, kInkFill)); break;
        case 2: right.push_back(star(icx, icy, pr * 1.2, pr * 0.5, 4, kInkFill)); break;
        case 3: right.push_back(ellipse(icx, icy, pr, pr, {kWhite, kInk, 3})); break;
        default: right.push_back(ellipse(icx, icy, pr, pr, kInkFill)); break;
      }
    } else {
      // Lower part of the iris in a second colour, with the shine.
      Pts ring = clamped_circle(icx, icy, ir - 1.5, 20, 160);
      Pts inner = clamped_circle(icx, icy + ir * 0.25, ir * 0.62, 160, 20);
      right.push_back(polygon(join({ring, inner}), shade(kLight)));
      right.push_back(ellipse(icx - ir * 0.4, icy - ir * 0.4, ir * 0.22, ir * 0.22, shade(kWhite)));
      right.push_back(ellipse(icx + ir * 0.35, icy + ir * 0.1, ir * 0.1, ir * 0.1, shade(kWhite)));
    }
  }
  return with_mirrors(right);
}

Shapes draw_extra(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (a.item - 1 + (a.variant - 1) * 3) % 10;
  const double cheek_x = b.cx + r.style.eye_dx + 8, cheek_y = b.eye_y + 34;
  Shapes out;
  switch (kind) {
    case 0:  // blush
      both(out, ellipse(cheek_x, cheek_y, 18, 9, shade(0xffd8d8d8)));
      for (int i = 0; i < 3; ++i) both(out, line({cheek_x - 10 + i * 8, cheek_y + 4, cheek_x - 4 + i * 8, cheek_y - 4}, kShade, 2));
      break;
    case 1:  // freckles
      for (int i = 0; i < 5; ++i) both(out, ellipse(cheek_x - 14 + i * 7, cheek_y - 6 + (i % 2) * 6, 2.2, 2.2, shade(kShade)));
      break;
    case 2:  // scar across the left eye
      out.push_back(line({b.cx - r.style.eye_dx - 10, b.brow_y - 14, b.cx - r.style.eye_dx + 14, b.eye_y + 34}, kDark, 3));
      for (int i = 0; i < 3; ++i) {
        double t = 0.25 + 0.25 * i, x = b.cx - r.style.eye_dx - 10 + 24 * t, y = b.brow_y - 14 + (b.eye_y + 48 - b.brow_y) * t;
        out.push_back(line({x - 7, y + 2, x + 7, y - 2}, kDark, 2));
      }
      break;
    case 3:  // beauty mark and tear
      out.push_back(ellipse(b.cx + r.style.eye_dx + 16, b.eye_y + 30, 3, 3, kInkFill));
      out.push_back(blob({b.cx - r.style.eye_dx, b.eye_y + 18, b.cx - r.style.eye_dx + 6, b.eye_y + 32, b.cx - r.style.eye_dx, b.eye_y + 38,
                          b.cx - r.style.eye_dx - 6, b.eye_y + 32},
                         kThin));
      break;
    case 4: {  // round glasses: frames only, the eyes show through
      const double rr = 30 * r.style.eye_size;
      out.push_back(ellipse(b.cx + r.style.eye_dx, b.eye_y, rr, rr * 0.85, outline(kInk, 4)));
      out.push_back(ellipse(b.cx - r.style.eye_dx, b.eye_y, rr, rr * 0.85, outline(kInk, 4)));
      out.push_back(curve({b.cx - r.style.eye_dx + rr, b.eye_y - 4, b.cx, b.eye_y - 10, b.cx + r.style.eye_dx - rr, b.eye_y - 4}, kInk, 4));
      both(out, line({b.cx + r.style.eye_dx + rr, b.eye_y - 4, b.cx + b.rx - 2, b.eye_y - 10}, kInk, 4));
      break;
    }
    case 5:  // plaster on the cheek
      out.push_back(round_rect(cheek_x - 22, cheek_y - 8, 40, 16, 6, kMain));
      out.push_back(round_rect(cheek_x - 8, cheek_y - 6, 12, 12, 3, kSoft));
      break;
    case 6:  // face paint stripes under the eyes
      for (int i = 0; i < 2; ++i) both(out, round_rect(cheek_x - 20, cheek_y - 14 + i * 12, 34, 6, 3, shade(kShade)));
      break;
    case 7:  // sweat drop
      out.push_back(blob({b.cx + b.rx - 26, b.brow_y - 30, b.cx + b.rx - 14, b.brow_y - 2, b.cx + b.rx - 26, b.brow_y + 6,
                          b.cx + b.rx - 38, b.brow_y - 2},
                         kThin));
      break;
    case 8:  // whiskers
      for (int i = -1; i <= 1; ++i)
        both(out, curve({cheek_x + 6, cheek_y + 4 + i * 8, cheek_x + 40, cheek_y + i * 14, cheek_x + 62, cheek_y - 2 + i * 18}, kDark, 2));
      break;
    default:  // eye patch
      out.push_back(blob({b.cx - r.style.eye_dx - 30, b.eye_y - 22, b.cx - r.style.eye_dx + 28, b.eye_y - 22,
                          b.cx - r.style.eye_dx + 24, b.eye_y + 24, b.cx - r.style.eye_dx - 26, b.eye_y + 22},
                         kDeep));
      out.push_back(line({b.cx - b.rx + 4, b.brow_y - 30, b.cx + b.rx - 6, b.brow_y - 4}, kInk, 4));
      break;
  }
  return out;
}

Shapes draw_piercing(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  // Each item of the family starts four kinds on, so the slots never show the same piercing.
  const int kind = ((a.item - 1) * 4 + (a.variant - 1)) % 9;
  Shapes out;
  // Rings are white bands edged in ink, so a tint shows on them.
  auto ring = [&](double x, double y, double rx, double ry) {
    out.push_back(ellipse(x, y, rx, ry, outline(kInk, 7)));
    out.push_back(ellipse(x, y, rx, ry, outline(kWhite, 3.5f)));
  };
  // Ear piercings go on the ear the character has: beside the face, or a cat's ear on top.
  const bool cat = r.style.ears == Ears::Cat;
  const double ear_x = cat ? b.cx + b.rx * 0.9 : b.cx + b.rx + 8, ear_y = cat ? b.cy - b.ry + 16 : b.eye_y + 30;
  switch (kind) {
    case 0: ring(ear_x, ear_y + 8, 8, 9); break;  // ear ring
    case 1: ring(b.cx + 8, b.nose_y + 8, 5, 5); break;  // nose ring
    case 2: ring(b.cx + 12, b.mouth_y + 10, 6, 6); break;  // lip ring
    case 3:  // eyebrow studs
      for (int i = 0; i < 2; ++i) out.push_back(ellipse(b.cx + r.style.eye_dx + 20 + i * 10, b.brow_y - 12 + i * 4, 3.5, 3.5, kSoft));
      break;
    case 4:  // studs along the ear
      for (int i = 0; i < 3; ++i) out.push_back(ellipse(ear_x - 2 + i * 2, ear_y - 24 + i * 12, 3.5, 3.5, kSoft));
      break;
    case 5: band(out, {b.cx - 6, b.nose_y + 9, b.cx, b.nose_y + 15, b.cx + 6, b.nose_y + 9}, 3.5); break;  // septum
    case 6: both(out, ellipse(b.cx + 14, b.mouth_y + 12, 3.5, 3.5, kSoft)); break;  // snake bites
    case 7:  // bar through the top of the ear
      band(out, {ear_x - 8, ear_y - 34, ear_x + 10, ear_y - 14}, 3);
      out.push_back(ellipse(ear_x - 8, ear_y - 34, 4, 4, kSoft));
      out.push_back(ellipse(ear_x + 10, ear_y - 14, 4, 4, kSoft));
      break;
    default: both(out, ellipse(b.cx + r.style.eye_dx + 10, b.mouth_y - 4, 4, 4, kSoft)); break;  // dimple studs
  }
  return out;
}

Shapes draw_tattoo(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (a.item - 1 + (a.variant - 1) * 2) % 6;
  const Style ink = shade(kDark);
  Shapes out;
  switch (kind) {
    case 0:  // cheek marks
      both(out, polygon({b.cx + r.style.eye_dx, b.eye_y + 26, b.cx + r.style.eye_dx + 22, b.eye_y + 30, b.cx + r.style.eye_dx + 4, b.eye_y + 36}, ink));
      break;
    case 1:  // star on the neck
      out.push_back(star(b.cx + b.neck_w * 0.2, b.neck_top + 24, 10, 4, 5, ink));
      break;
    case 2:  // band round the upper arm
      both(out, taper(b.shoulder_x - 10, b.shoulder_y + 60, 8, b.shoulder_x + 22, b.shoulder_y + 66, 8, ink));
      both(out, star(b.shoulder_x + 4, b.shoulder_y + 80, 6, 3, 4, ink));
      break;
    case 3:  // swirl on the collarbone
      out.push_back(curve({b.cx + 30, b.shoulder_y + 30, b.cx + 50, b.shoulder_y + 20, b.cx + 64, b.shoulder_y + 32, b.cx + 52, b.shoulder_y + 44,
                           b.cx + 44, b.shoulder_y + 34},
                          kDark, 3));
      break;
    case 4:  // vine down the leg
      out.push_back(curve({b.knee_x + 10, b.knee_y - 40, b.knee_x + 2, b.knee_y, b.knee_x + 8, b.knee_y + 50, b.ankle_x, b.ankle_y - 30}, kDark, 3));
      for (int i = 0; i < 3; ++i) out.push_back(ellipse(b.knee_x + 14 - i * 4, b.knee_y - 20 + i * 34, 6, 3, ink));
      break;
    default:  // mark on the forehead
      out.push_back(blob({b.cx, b.cy - b.ry * 0.45, b.cx + 8, b.cy - b.ry * 0.3, b.cx, b.cy - b.ry * 0.15, b.cx - 8, b.cy - b.ry * 0.3}, ink));
      break;
  }
  return out;
}

}  // namespace artgen::rig
