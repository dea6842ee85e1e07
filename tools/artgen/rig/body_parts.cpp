#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "draw.h"

// The figure itself: skin silhouette, limbs and ears.
namespace artgen::rig {

namespace {

Pts head_outline(const CharacterStyle& s, const Body& b) {
  // Jaw and chin width by face shape: how far the outline keeps out as it nears the chin.
  double jaw = 0.92, chin = 0.45, top = 1.0;
  switch (s.face) {
    case Face::Round: jaw = 0.95, chin = 0.55; break;
    case Face::Oval: jaw = 0.86, chin = 0.40; break;
    case Face::Heart: jaw = 0.80, chin = 0.22, top = 1.04; break;
    case Face::Square: jaw = 1.0, chin = 0.62; break;
  }
  const double cx = b.cx, cy = b.cy, rx = b.rx, ry = b.ry;
  return sym({cx, cy - ry, cx + rx * 0.72 * top, cy - ry * 0.74, cx + rx * top, cy - ry * 0.08, cx + rx * jaw, cy + ry * 0.45,
              cx + rx * chin, cy + ry * 0.88, cx, cy + ry});
}

void human_ears(Shapes& out, const Body& b, bool pointed) {
  const double x = b.cx + b.rx - 6, y = b.eye_y + 8;
  if (pointed)
    both(out, blob({x, y - 26, x + 30, y - 52, x + 22, y - 8, x + 14, y + 20, x - 4, y + 26}, kMain));
  else
    both(out, blob({x, y - 24, x + 18, y - 22, x + 22, y, x + 14, y + 24, x - 2, y + 28}, kMain));
  both(out, curve({x + 4, y - 12, x + 12, y - 2, x + 6, y + 14}, kShade, 2.5f));
}

void cat_ears(Shapes& out, const Body& b) {
  const double cx = b.cx, top = b.cy - b.ry;
  both(out, polygon({cx + b.rx * 0.42, top + 8, cx + b.rx * 0.92, top - 62, cx + b.rx * 1.06, top + 44}, kMain));
  both(out, polygon({cx + b.rx * 0.54, top + 8, cx + b.rx * 0.89, top - 40, cx + b.rx * 0.97, top + 28}, shade(kLight)));
}

// A colour with its channels scaled by k, for shading drawn in a fixed tone.
uint32_t toned(uint32_t c, double k) {
  auto ch = [&](int sh) { return uint32_t(std::min(((c >> sh) & 0xff) * k, 255.0)) << sh; };
  return (c & 0xff000000u) | ch(16) | ch(8) | ch(0);
}

}  // namespace

Limb arm_of(const Body& b, double w) {
  return {b.shoulder_x - w * 0.3, b.shoulder_y + 16, b.elbow_x, b.elbow_y, b.wrist_x, b.wrist_y, w, w * 0.84, w * 0.64};
}

Limb leg_of(const Body& b, double w) {
  return {b.knee_x - 6, b.hip_y - 12, b.knee_x, b.knee_y, b.ankle_x, b.ankle_y, w, w * 0.78, w * 0.56};
}

Pts limb_outline(const Limb& l, double t0, double t1, double grow0, double grow1) {
  auto at = [&](double t, double& x, double& y, double& w, double& dx, double& dy) {
    if (t <= 0.5) {
      double u = t * 2;
      x = l.ax + (l.bx - l.ax) * u, y = l.ay + (l.by - l.ay) * u, w = l.wa + (l.wb - l.wa) * u;
      dx = l.bx - l.ax, dy = l.by - l.ay;
    } else {
      double u = (t - 0.5) * 2;
      x = l.bx + (l.cx - l.bx) * u, y = l.by + (l.cy - l.by) * u, w = l.wb + (l.wc - l.wb) * u;
      dx = l.cx - l.bx, dy = l.cy - l.by;
    }
    double len = std::max(std::hypot(dx, dy), 1e-6);
    dx /= len, dy /= len;
  };
  Pts outer, inner;
  const int n = 4;
  for (int i = 0; i <= n; ++i) {
    double t = t0 + (t1 - t0) * i / n, x, y, w, dx, dy;
    at(t, x, y, w, dx, dy);
    double h = w / 2 + grow0 + (grow1 - grow0) * i / n;
    outer.insert(outer.end(), {x + dy * h, y - dx * h});
    inner.insert(inner.begin(), {x - dy * h, y + dx * h});
  }
  return join({outer, inner});
}

Shapes arm_shapes(const Body& b, double width, Style st) {
  const Limb l = arm_of(b, width);
  Shapes out = {blob(limb_outline(l, 0, 1), st)};
  const double hx = l.cx, hy = l.cy, k = std::max(width / 34, 1.0);
  out.push_back(blob({hx - 13 * k, hy - 4, hx + 13 * k, hy - 6, hx + 17 * k, hy + 20 * k, hx + 4, hy + 36 * k, hx - 13 * k, hy + 28 * k}, st));
  return out;
}

Shapes leg_shapes(const Body& b, double width, Style st) {
  const Limb l = leg_of(b, width);
  Shapes out = {blob(limb_outline(l, 0, 1), st)};
  out.push_back(blob({l.cx - 16, l.cy - 8, l.cx + 14, l.cy - 8, l.cx + 34, b.foot_y - 12, l.cx + 28, b.foot_y, l.cx - 14, b.foot_y}, st));
  return out;
}

namespace {

// The neck, which goes under the shoulders' outline, so that it reads as the base of the neck.
Shape neck(const Body& b, Style st) {
  return blob({b.cx - b.neck_w / 2, b.neck_top, b.cx + b.neck_w / 2, b.neck_top, b.cx + b.neck_w / 2 + 4, b.shoulder_y + 6,
               b.cx - b.neck_w / 2 - 4, b.shoulder_y + 6},
              st);
}

// The shade the chin casts on the neck.
Shape chin_shade(const Body& b) {
  return polygon({b.cx - b.neck_w / 2 + 1.5, b.chin_y - 16, b.cx + b.neck_w / 2 - 1.5, b.chin_y - 16, b.cx + b.neck_w / 2 - 1.5, b.chin_y + 12,
                  b.cx, b.chin_y + 20, b.cx - b.neck_w / 2 + 1.5, b.chin_y + 12},
                 shade(kLight));
}

Shape torso(const Body& b, Style st) {
  return blob(sym({b.cx, b.shoulder_y - 14, b.cx + b.neck_w / 2 + 10, b.shoulder_y - 10, b.shoulder_x - 10, b.shoulder_y + 2,
                   b.shoulder_x + 2, b.shoulder_y + 30, b.shoulder_x - 12, b.shoulder_y + 80, b.waist_x, b.waist_y, b.hip_x, b.hip_y,
                   b.hip_x - 10, b.crotch_y - 10, b.cx + 14, b.crotch_y, b.cx, b.crotch_y + 2}),
              st);
}

// Where a furry face's fur ends at the top: an arch over the brows from the left temple to the
// right one, `down` lower. The front hair covers the head above it.
Pts fur_brow(const CharacterStyle& s, const Body& b, double down = 0) {
  const Pts head = head_outline(s, b);
  const double temple_x = head[4] - b.cx, temple_y = head[5];  // the outline's widest point
  return arc(b.cx, temple_y + down, temple_x, b.ry * 0.42, 180, 360, 8);
}

}  // namespace

Shapes draw_skin(const RigInfo& r, const SlotArt&) {
  const Body& b = r.body;
  Shapes out;
  if (r.style.suit) {
    // No swatch reaches a furry character's skin clip: it draws only the bodysuit, which keeps
    // its tone; the fur is on slots that the colours reach (see face_fur).
    const Style suit{r.style.suit, kInk, 3};
    if (!r.own_legs)
      for (const auto& s : leg_shapes(b, b.leg_w, suit)) both(out, s);
    if (!r.own_arms)
      for (const auto& s : arm_shapes(b, b.arm_w, suit)) both(out, s);
    out.push_back(torso(b, suit));
    both(out, curve({b.cx + b.neck_w / 2 + 16, b.shoulder_y + 4, b.cx + 44, b.shoulder_y + 60, b.waist_x - 8, b.waist_y - 10}, toned(r.style.suit, 1.6), 2.5f));
    return out;
  }
  if (!r.own_legs)
    for (const auto& s : leg_shapes(b, b.leg_w, kMain)) both(out, s);
  if (!r.own_arms)
    for (const auto& s : arm_shapes(b, b.arm_w, kMain)) both(out, s);
  out.push_back(neck(b, kMain));
  out.push_back(torso(b, kMain));
  out.push_back(curve({b.cx - 40, b.shoulder_y + 14, b.cx - 14, b.shoulder_y + 20}, kShade, 2.5f));
  out.push_back(curve({b.cx + 40, b.shoulder_y + 14, b.cx + 14, b.shoulder_y + 20}, kShade, 2.5f));
  out.push_back(ellipse(b.cx, b.waist_y + 14, 3, 5, shade(kShade)));
  out.push_back(chin_shade(b));
  if (r.style.ears == Ears::Cat) cat_ears(out, b);
  else human_ears(out, b, r.style.ears == Ears::Pointed);
  out.push_back(blob(head_outline(r.style, b), kMain));
  return out;
}

Shapes face_fur(const RigInfo& r) {
  const Body& b = r.body;
  Shapes out;
  if (r.style.ears == Ears::Cat) cat_ears(out, b);
  // The neck with a ruff at its base, which lies over a garment's neckline.
  out.push_back(neck(b, kMain));
  Pts ruff = arc(b.cx, b.shoulder_y - 4, b.neck_w / 2 + 30, 14, 180, 360, 6);
  for (int i = 0; i <= 8; ++i) {
    const double t = 1 - i / 8.0, x = b.cx + (2 * t - 1) * (b.neck_w / 2 + 30);
    ruff.insert(ruff.end(), {x, b.shoulder_y + 4 + (i % 2 ? 10 : 24) - 10 * std::abs(2 * t - 1)});
  }
  out.push_back(polygon(ruff, kMain));
  out.push_back(chin_shade(b));
  // The face: the head inside its outline, below the brow arch. The outline's points run from
  // the top down the right side and up the left; the face takes those from jaw to jaw.
  const Pts head = head_outline(r.style, b), brow = fur_brow(r.style, b);
  const Pts face = join({brow, Pts(head.begin() + 6, head.end() - 4)});
  out.push_back(blob(face, shade(kWhite)));
  // The head's outline from temple to temple round the chin; the brow arch itself has none.
  const size_t n = brow.size();
  out.push_back(curve(join({Pts(brow.end() - 4, brow.end()), Pts(face.begin() + long(n), face.end()), Pts(brow.begin(), brow.begin() + 4)}), kInk, 3));
  // Tufts at the cheeks, over the head's outline.
  for (int i = 0; i < 3; ++i) {
    const double y = b.cy + b.ry * (0.18 + 0.2 * i), x = b.cx + b.rx * (0.97 - 0.08 * i);
    both(out, polygon({x - 8, y - 14, x + 16 - 3 * i, y + 2, x - 6, y + 12}, kMain));
  }
  // The muzzle: two round pads under the nose.
  both(out, ellipse(b.cx + 17, b.mouth_y - 10, 21, 15, kThin));
  for (int i = -1; i <= 1; ++i)  // whiskers
    both(out, curve({b.cx + 34, b.mouth_y - 12 + 5 * i, b.cx + b.rx * 0.8, b.mouth_y - 16 + 10 * i, b.cx + b.rx * 1.15, b.mouth_y - 22 + 16 * i}, kInk, 2));
  return out;
}

Shape forehead_fur(const RigInfo& r) {
  // The head's top from the right temple to the left one, then the brow arch a little lower,
  // so that it reaches under the face.
  const Pts h = head_outline(r.style, r.body);
  const Pts top = {h[4], h[5], h[2], h[3], h[0], h[1], h[18], h[19], h[16], h[17]};
  return blob(join({top, fur_brow(r.style, r.body, 8)}), shade(kWhite));
}

Shapes draw_ears(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  Shapes out;
  const double top = b.cy - b.ry, x = b.cx + b.rx - 6, y = b.eye_y + 8;
  switch ((a.variant - 1) % 4) {
    case 0:  // long pointed ears
      both(out, blob({x, y - 20, x + 56, y - 70, x + 30, y - 6, x + 16, y + 20, x - 4, y + 24}, kMain));
      both(out, curve({x + 6, y - 10, x + 34, y - 44}, kShade, 3));
      break;
    case 1:  // round bear ears
      both(out, ellipse(b.cx + b.rx * 0.7, top + 4, 32, 30, kMain));
      both(out, ellipse(b.cx + b.rx * 0.7, top + 6, 17, 15, shade(kLight)));
      break;
    case 2:  // rabbit ears
      both(out, blob({b.cx + 22, top + 20, b.cx + 34, top - 70, b.cx + 54, top - 76, b.cx + 62, top + 20}, kMain));
      both(out, blob({b.cx + 34, top + 10, b.cx + 40, top - 56, b.cx + 50, top - 58, b.cx + 52, top + 10}, shade(kLight)));
      break;
    default:  // fin-like ears
      both(out, polygon({x, y - 24, x + 40, y - 40, x + 30, y - 16, x + 44, y - 4, x + 28, y + 6, x + 34, y + 20, x, y + 24}, kMain));
      break;
  }
  return out;
}

namespace {

// Limb variants: shape of the limb (layer 1), a band or plates in a second colour (layer 2)
// and fur tufts (layer 3).
Shapes limb(const RigInfo& r, const SlotArt& a, bool arm) {
  const Body& b = r.body;
  const int kind = (a.variant - 1) % 4;
  const double w = (arm ? b.arm_w : b.leg_w) * (kind == 1 ? 1.22 : kind == 2 ? 0.92 : 1.0);
  Shapes out;
  const double ex = arm ? b.elbow_x : b.knee_x, ey = arm ? b.elbow_y : b.knee_y;
  const double ox = arm ? b.wrist_x : b.ankle_x, oy = arm ? b.wrist_y : b.ankle_y;
  // Where along the limb (0 root .. 1 end) the second layer's bands lie. The first layer leaves
  // them open, so the bands show whichever of the two lies above.
  static const std::vector<std::pair<double, double>> kBands[] = {
      {{0.74, 0.9}},                                        // a wrap at wrist or ankle
      {{0.2, 0.5}},                                         // an armoured plate on the upper limb
      {{0.58, 0.67}, {0.73, 0.82}, {0.88, 0.97}},           // segment plates
      {{0.14, 0.23}, {0.36, 0.45}, {0.6, 0.69}, {0.8, 0.89}},  // stripes
  };
  const Limb l = arm ? arm_of(b, w) : leg_of(b, w);
  // Short stretches are near straight: corners cost less to store than curves.
  auto piece = [&](double t0, double t1, double grow) {
    const Pts p = limb_outline(l, t0, t1, grow, grow);
    return t1 - t0 < 0.3 ? polygon(p, kMain) : blob(p, kMain);
  };
  if (a.layer == 1) {
    out = arm ? arm_shapes(b, w, kMain) : leg_shapes(b, w, kMain);
    out.erase(out.begin());  // the whole limb, drawn here in pieces between the bands
    double from = 0;
    for (const auto& [t0, t1] : kBands[kind]) {
      out.push_back(piece(from, t0, 0));
      from = t1;
    }
    out.push_back(piece(from, 1, 0));
    if (kind == 2) {  // jointed, mechanical
      out.push_back(ellipse(ex, ey, w * 0.42, w * 0.42, kSoft));
      out.push_back(ellipse(ex, ey, w * 0.16, w * 0.16, shade(kShade)));
    }
    if (kind == 3) {  // clawed
      for (int i = 0; i < 3; ++i) {
        double cx = ox - 10 + i * 12 + (arm ? 0 : 14), cy = (arm ? oy + 34 : b.foot_y - 2);
        out.push_back(polygon({cx - 4, cy, cx + 4, cy, cx + 1, cy + 12}, kSoft));
      }
    }
  } else if (a.layer == 2) {
    for (const auto& [t0, t1] : kBands[kind]) out.push_back(piece(t0 - 0.02, t1 + 0.02, 3));
    if (kind == 1) out.push_back(curve({ex - w * 0.4, ey - 30, ex + w * 0.4, ey - 34}, kShade, 3));
  } else {
    // Fur: tufts along the outer edge and at the end of the limb.
    for (int i = 0; i < 3; ++i) {
      double t = 0.3 + 0.25 * i, x = ex + (ox - ex) * (t - 0.3), y = ey + (oy - ey) * (t - 0.3);
      double tip = kind == 1 ? 22 : 14;
      out.push_back(blob({x + w * 0.3, y - 14, x + w * 0.5 + tip * 0.6, y - 4, x + w * 0.5 + tip, y + 6, x + w * 0.3, y + 12}, kMain));
    }
    double fy = arm ? oy + 8 : b.foot_y - 18;
    out.push_back(blob({ox - 22, fy - 6, ox + (arm ? 20 : 36), fy - 10, ox + (arm ? 24 : 40), fy + 12, ox - 24, fy + 14}, kMain));
    out.push_back(ellipse(ox + (arm ? 0 : 10), fy + 4, 6, 5, shade(kShade)));
  }
  if (!a.right) {
    Shapes m;
    for (auto& s : out) m.push_back(mirror(s));
    return m;
  }
  return out;
}

}  // namespace

Shapes draw_arm(const RigInfo& r, const SlotArt& a) { return limb(r, a, true); }
Shapes draw_leg(const RigInfo& r, const SlotArt& a) { return limb(r, a, false); }

}  // namespace artgen::rig
