/*
 * Builds hair as lists of shapes from the head measurements in RigInfo and a variant number that
 * counts from 1. Each draw function splits the variant into a kind, which selects the cut, and a
 * round, which counts how often the kinds have been used up and makes several of the cuts longer.
 * A Pts list holds x and y in turn, and y grows downwards, so subtracting from cy moves a point
 * up. Layer 1 holds the main mass; higher layers add a fringe, shine, streaks, ties or ornaments
 * and repeat the layer 1 geometry to find their place, so the two must change together.
 * draw_hairfull also calls draw_hairfront to get its fringe.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"

// Hair: front hair (fringe over the forehead), back hair (behind the head), strands at the
// sides of the face, tails, and full hairdos drawn around the face.
namespace artgen::rig {

namespace {

constexpr double kPi = 3.14159265358979323846;
// With 13 kinds, variant 1 gives kind 0 in round 0, variant 13 gives kind 12 in round 0, and
// variant 16 gives kind 2 in round 1. The variant must be at least 1: 0 would leave the remainder
// -1, and draw_hairfull uses the result as a table index.
int pick(int variant, int kinds) { return (variant - 1) % kinds; }
int round_of(int variant, int kinds) { return (variant - 1) / kinds; }

// The fringe's lower edge, from the right temple to the left one, for one kind of cut.
Pts fringe_edge(const RigInfo& r, int kind, int round) {
  // The list holds three points for the right side lock, eleven across the forehead and three for
  // the left side lock, 34 numbers in total. It runs from right to left because skull_cap runs
  // from left to right, so joining the two gives one loop round the hair.
  const Body& b = r.body;
  const CharacterStyle& s = r.style;
  const double cx = b.cx, cy = b.cy, rx = b.rx, ry = b.ry;
  // With hair_len 0.5 in round 1 the locks end 0.225 * ry + 14 below the centre of the head.
  const double side = cy + ry * (0.05 + 0.35 * s.hair_len) + 14 * round;  // where the side locks end
  // The same half width as the arc in skull_cap, so that the cap and the fringe meet at the
  // temples.
  const double X = rx * (1.08 + 0.1 * s.hair_volume);
  Pts e = {cx + X, cy + ry * 0.05, cx + rx * 1.02, side, cx + rx * 0.86, side - 18};
  auto add = [&](double u, double y) { e.insert(e.end(), {cx + u * rx * 0.86, y}); };
  const int n = 10;
  for (int i = 0; i <= n; ++i) {
    // u falls from 0.86 on the right to -0.86 on the left while t rises from 0 to 1. add scales u
    // by rx * 0.86 once more, so the forehead points stay within about 0.74 * rx of the centre,
    // inside the locks' inner edge at 0.86 * rx.
    const double u = 0.86 - 1.72 * i / n, t = double(i) / n;
    double y = cy - ry * 0.34;
    switch (kind) {
      case 0: y = cy - ry * 0.30; break;                                                 // blunt
      case 1: y = cy - ry * (0.72 - 0.58 * t); break;                                    // swept to one side
      // Odd points are the notches and even points the tips. The hair_spike term lifts points 0, 4
      // and 8: with hair_spike 1 they stop 0.32 * ry above the centre, while points 2, 6 and 10
      // come down to 0.22 * ry, so long and short tips alternate.
      case 2: y = cy - ry * (i % 2 ? 0.52 : 0.22 + 0.1 * s.hair_spike * (i % 4 == 0)); break;  // spikes
      case 3: y = cy - ry * (0.78 - 0.62 * std::abs(u)); break;                          // parted in the middle
      case 4: y = cy - ry * (0.5 + 0.14 * std::sin(i * 2.1) - 0.12 * (i % 2)); break;    // messy
      // Right of u = 0.1 the edge is level; left of it the sine lets the hair sink and rise again.
      // At point 7, u is -0.344 and the sine about 0.985, which puts the edge some 0.14 * ry below
      // the centre. The angle ends at 0.96 * pi, so the sine stays positive and the last point is
      // almost back at the level height.
      case 5: y = u > 0.1 ? cy - ry * 0.6 : cy - ry * (0.6 - 0.75 * std::sin((0.1 - u) / 1.0 * kPi)); break;  // lock over an eye
      case 6: y = cy - ry * (0.34 + 0.12 * (i % 2)); break;                              // curls
      case 7: y = cy - ry * (0.86 - 0.12 * (i == n / 2)); break;                         // combed back
      case 8: y = cy - ry * ((i % 5 == 2) ? 0.12 : 0.5); break;                          // three long points
      case 9: y = cy - ry * 0.42; break;                                                 // bowl
      case 10: y = cy - ry * 0.66; break;                                                // crest
      case 11: y = cy - ry * (0.36 + 0.12 * std::sin(t * 3 * 2 * kPi)); break;           // waves
      default: y = cy - ry * (0.4 + 0.2 * t); break;                                     // side part
    }
    add(u, y);
  }
  e.insert(e.end(), {cx - rx * 0.86, side - 18, cx - rx * 1.02, side, cx - X, cy + ry * 0.05});
  if (kind == 9) {  // a bowl cut hides the ears
    // Index 3 is the y of the right lock's end and size - 3 the y of the left one. Adding points
    // at either end of the list would make these indexes hit other coordinates.
    e[3] = side + 10;
    e[e.size() - 3] = side + 10;
  }
  return e;
}

bool sharp_fringe(int kind) { return kind == 2 || kind == 4 || kind == 8 || kind == 10; }

// The cap of hair over the skull from the left temple to the right one.
Pts skull_cap(const RigInfo& r, int kind, int round) {
  const Body& b = r.body;
  // The round raises the cap but doesn't widen it, because the temples in fringe_edge follow
  // hair_volume alone. Angles are in degrees and pass over the top at 270; starting at 178 and
  // stopping at 362 takes both ends slightly below the arc's centre.
  const double v = r.style.hair_volume + 0.06 * round;
  Pts cap = arc(b.cx, b.cy - 6, b.rx * (1.08 + 0.1 * r.style.hair_volume), (b.ry + 16) * v, 178, 362, 12);
  // The lift fades with distance: a point on the centre line rises by 50, one 0.15 * rx away by
  // 25, and one 0.3 * rx away not at all.
  if (kind == 10)  // the crest rises over the middle of the cap
    for (size_t i = 0; i < cap.size(); i += 2)
      if (std::abs(cap[i] - b.cx) < b.rx * 0.3) cap[i + 1] -= 50 * (1 - std::abs(cap[i] - b.cx) / (b.rx * 0.3));
  // Every second point is pulled up, by 32 when hair_spike is 1, and the points between stay as
  // valleys. Starting at index 2 and stopping before the last point keeps both temples in place
  // for the join with the fringe.
  if (kind == 2 || kind == 4)  // spiky crown
    for (size_t i = 2; i + 2 < cap.size(); i += 4) cap[i + 1] -= 14 + 18 * r.style.hair_spike;
  return cap;
}

Shape hair_shape(const Pts& xy, bool sharp, Style st = kMain) { return sharp ? polygon(xy, st) : blob(xy, st); }

}  // namespace

Shapes draw_hairfront(const RigInfo& r, const SlotArt& a) {
  // front_cut shifts the order of the cuts: when it is 3, variant 1 gives kind 3 and variant 12
  // gives (11 + 3) % 13 = 1. The round comes from the unshifted variant, so each run of 13
  // variants still shows every cut once.
  const int kind = (pick(a.variant, 13) + r.style.front_cut) % 13, round = round_of(a.variant, 13);
  const Body& b = r.body;
  Pts edge = fringe_edge(r, kind, round);
  Shapes out;
  if (a.layer == 1) {
    if (r.style.suit) out.push_back(forehead_fur(r));  // the face fur stops at the brow
    out.push_back(hair_shape(join({skull_cap(r, kind, round), edge}), sharp_fringe(kind)));
    for (int i = -1; i <= 1; i += 2)
      out.push_back(curve({b.cx + i * b.rx * 0.2, b.cy - b.ry * 0.9, b.cx + i * b.rx * 0.45, b.cy - b.ry * 0.72, b.cx + i * b.rx * 0.6, b.cy - b.ry * 0.5}, kShade, 2.5f));
    if (kind == 12) out.push_back(curve({b.cx + 10, b.cy - b.ry - 10, b.cx + 24, b.cy - b.ry - 44, b.cx + 44, b.cy - b.ry - 36}, kInk, 4));
    if (kind == 6)
      for (int i = 0; i < 4; ++i) out.push_back(curve(arc(b.cx - 50 + i * 33, b.cy - b.ry * 0.6, 10, 9, 0, 300, 6), kShade, 2.5f));
  } else {
    // A band of shine across the crown, placed by the cut.
    const double a0 = 200 + 14 * (kind % 5), a1 = a0 + 70 + 6 * (kind % 3);
    Pts shine = arc(b.cx, b.cy - 6, b.rx * 1.0, b.ry * 1.04, a0, a1, 6);
    Pts inner = arc(b.cx, b.cy - 6, b.rx * 0.84, b.ry * 0.9, a1 - 6, a0 + 6, 6);
    out.push_back(blob(join({shine, inner}), kSoft));
  }
  return out;
}

namespace {

// The outline of back hair (right half, top to bottom) for one kind.
Pts back_outline(const RigInfo& r, int kind, int round) {
  // Each half starts and ends at cx, where the sym call in draw_hairback joins it to its mirror
  // image. A new kind has to do the same.
  const Body& b = r.body;
  const CharacterStyle& s = r.style;
  const double cx = b.cx, cy = b.cy, rx = b.rx * (1.08 + 0.05 * s.hair_volume), top = cy - b.ry - 14 * s.hair_volume;
  // With hair_len 0.5 in round 1, len is 0.3 + 0.35 + 0.12 = 0.77 and the hair ends about 353
  // below the chin, or at 800 if that comes first. Kinds 0, 2 and 6 use bottom; the others have
  // lengths tied to the body, so neither hair_len nor the round changes them.
  const double len = std::clamp(0.3 + 0.7 * s.hair_len + 0.12 * round, 0.2, 1.3);
  const double bottom = std::min(b.chin_y + 60 + 380 * len, 800.0);
  switch (kind) {
    case 0: return {cx, top, cx + rx * 0.8, top + 20, cx + rx + 6, cy, cx + rx + 24, b.shoulder_y, cx + rx + 30, bottom - 20, cx + rx * 0.6, bottom, cx, bottom - 10};
    case 1: return {cx, top, cx + rx * 0.85, top + 24, cx + rx + 18, cy + 10, cx + rx + 20, b.chin_y + 10, cx + rx * 0.8, b.chin_y + 34, cx, b.chin_y + 20};
    case 2: {
      Pts p = {cx, top, cx + rx * 0.85, top + 24, cx + rx + 8, cy};
      // The side swings between 36 and 22 beyond the head. Dividing by 6.5 puts the sixth point at
      // about 92% of the way down, which leaves room for the hem.
      for (int i = 1; i <= 6; ++i) p.insert(p.end(), {cx + rx + 22 + 14 * (i % 2), cy + (bottom - cy) * i / 6.5});
      p.insert(p.end(), {cx + rx * 0.5, bottom + 8, cx, bottom - 8});
      return p;
    }
    case 3: {
      Pts p = {cx, top - 10, cx + rx * 0.6, top - 4, cx + rx * 0.9, top + 18};
      // The offsets from the head are 62, 16, 50, 4 and 38, so the spikes get shorter on the way
      // down while the notches between them stay close to the head.
      for (int i = 0; i < 5; ++i) p.insert(p.end(), {cx + rx + 40 - 6 * i + (i % 2 ? -18 : 22), cy + i * 44});
      p.insert(p.end(), {cx + rx * 0.5, b.shoulder_y + 40, cx, b.shoulder_y + 10});
      return p;
    }
    case 4: return {cx, top, cx + rx * 0.8, top + 20, cx + rx + 4, cy, cx + rx + 14, b.shoulder_y, cx + rx + 10, 760, cx + rx * 0.5, 800, cx, 790};
    case 5: {
      Pts p;
      for (int i = 0; i <= 8; ++i) {
        // Nine points from straight up to straight down, 22.5 degrees apart, with the radius
        // changing between 1.45 and 1.55 to make the edge bumpy.
        double t = (-90 + 180.0 * i / 8) * kPi / 180, rr = (i % 2 ? 1.55 : 1.45) * b.rx * s.hair_volume;
        p.insert(p.end(), {cx + rr * std::cos(t), cy + 10 + rr * 0.92 * std::sin(t)});
      }
      // The cosine of 90 degrees isn't exactly zero in floating point, so the first and last x are
      // set to cx to put both ends right on the centre line.
      p[0] = cx;
      p[p.size() - 2] = cx;
      return p;
    }
    case 6: return {cx, top, cx + rx * 0.8, top + 20, cx + rx + 12, cy, cx + rx + 22, b.chin_y, cx + rx + 8, b.chin_y + 10, cx + rx + 30, b.shoulder_y + 20,
                    cx + rx + 12, b.shoulder_y + 34, cx + rx + 34, bottom - 40, cx + rx * 0.4, bottom, cx, bottom - 16};
    case 7: return {cx, top, cx + rx * 0.8, top + 18, cx + rx + 4, cy, cx + rx + 10, b.waist_y, cx + rx + 10, b.waist_y + 40, cx, b.waist_y + 40};
    case 8: return {cx, top - 60, cx + 40, top - 56, cx + 50, top - 20, cx + rx * 0.9, top + 24, cx + rx + 10, cy + 20, cx + rx * 0.7, b.chin_y + 10, cx, b.chin_y};
    case 9: return {cx, top, cx + rx * 0.85, top + 24, cx + rx + 12, cy + 10, cx + rx + 4, b.chin_y + 16, cx, b.chin_y + 26};
    case 10: return {cx, top, cx + rx * 0.85, top + 22, cx + rx + 14, cy + 10, cx + rx + 12, b.shoulder_y - 20, cx + rx + 44, b.shoulder_y + 10, cx + rx * 0.7,
                     b.shoulder_y + 4, cx, b.shoulder_y - 8};
    case 11: return {cx, top, cx + rx * 0.85, top + 22, cx + rx + 10, cy + 10, cx + rx + 40, b.shoulder_y + 20, cx + rx + 50, b.shoulder_y + 120,
                     cx + rx + 10, b.shoulder_y + 130, cx + rx * 0.6, b.shoulder_y + 40, cx, b.shoulder_y + 20};
    default: return {cx, top + 6, cx + rx * 0.85, top + 28, cx + rx + 2, cy + 10, cx + rx - 6, b.chin_y - 10, cx, b.chin_y};
  }
}

bool sharp_back(int kind) { return kind == 3; }

}  // namespace

Shapes draw_hairback(const RigInfo& r, const SlotArt& a) {
  const int kind = (pick(a.variant, 13) + r.style.back_cut) % 13, round = round_of(a.variant, 13);
  const Body& b = r.body;
  Pts half = back_outline(r, kind, round);
  Shapes out;
  if (a.layer == 1) {
    out.push_back(hair_shape(sym(half), sharp_back(kind)));
    if (kind == 8) out.push_back(ellipse(b.cx, b.cy - b.ry - 52, 40, 34, kMain));
    if (kind == 9)  // a braid over the shoulder
      for (int i = 0; i < 7; ++i) out.push_back(ellipse(b.shoulder_x + 18 - i * 2, b.chin_y + 10 + i * 40, 20 - i, 24, kMain));
  } else {
    // Streaks in a second colour down the sides of the hair.
    double bottom = 0, outer = b.cx;
    // Finds the lowest and the widest point of the outline. The streak then starts midway between
    // the side of the head and the widest hair, so it follows whichever kind was drawn.
    for (size_t i = 0; i < half.size(); i += 2) bottom = std::max(bottom, half[i + 1]), outer = std::max(outer, half[i]);
    const double x = (b.cx + b.rx + outer) / 2 + 2, len = bottom - b.cy;
    if (kind == 8) {
      out.push_back(ellipse(b.cx, b.cy - b.ry - 52, 24, 18, kSoft));
    } else if (kind == 9) {
      // The same centres as the braid in layer 1 with half its radii, so each bead keeps a rim of
      // the main colour. Both loops have to move together.
      for (int i = 0; i < 7; ++i) out.push_back(ellipse(b.shoulder_x + 18 - i * 2, b.chin_y + 10 + i * 40, 10 - i * 0.5, 12, kSoft));
    } else {
      both(out, taper(x, b.cy, 8, x + 4, b.cy + len * 0.8, 3, kSoft, 4 + 2 * (kind % 3)));
      if (len > 200) both(out, taper(x + 12, b.cy + 40, 6, x + 16, b.cy + len * 0.9, 3, kSoft, -4));
    }
  }
  return out;
}

Shapes draw_hairstrand(const RigInfo& r, const SlotArt& a) {
  const int kind = pick(a.variant, 7), round = round_of(a.variant, 7);
  const Body& b = r.body;
  const double x0 = b.cx + b.rx * 0.86, y0 = b.cy - b.ry * 0.2;
  // hair_len 0.5 in round 2 ends the strand 40 + 80 + 80 = 200 below the chin, unless the limit of
  // 760 comes first.
  const double y1 = std::min(b.chin_y + 40 + 160 * r.style.hair_len + 40 * round, 760.0), x1 = b.cx + b.rx + 6;
  Shapes right;
  if (a.layer == 1) {
    switch (kind) {
      case 0: right.push_back(taper(x0, y0, 26, x1, y1, 8, kMain, 6)); break;
      case 1:  // ringlets
        right.push_back(taper(x0, y0, 24, x0 + 4, b.chin_y, 18, kMain, 4));
        for (int i = 0; i < 4; ++i) right.push_back(ellipse(x0 + 8 + (i % 2) * 6, b.chin_y + 8 + i * 28, 15 - i, 16, kMain));
        break;
      case 2:  // braid
        // The beads are an eighth of the length apart and reach a fourteenth up and down from
        // their centres, so neighbours overlap a little at any length.
        for (int i = 0; i < 8; ++i) right.push_back(ellipse(x0 + 4 + i * 1.5, y0 + 16 + i * (y1 - y0) / 8, 13 - i * 0.6, (y1 - y0) / 14, kMain));
        break;
      case 3: right.push_back(taper(x0 - 4, y0, 40, x1 + 14, y1, 16, kMain, 18)); break;  // thick wavy lock
      case 4: right.push_back(polygon({x0 - 6, y0, x0 + 16, y0 + 4, x1 + 10, b.chin_y - 10, x0 + 10, b.chin_y - 30, x0 + 2, b.chin_y + 4}, kMain)); break;
      case 5: right.push_back(taper(x0, y0, 22, x1 - 20, std::min(y1 + 120, 800.0), 4, kMain, -10)); break;
      default:  // wrapped lock
        right.push_back(taper(x0, y0, 24, x1, y1, 14, kMain, 2));
        break;
    }
  } else {
    switch (kind) {
      case 1: right.push_back(ellipse(x0 + 4, b.chin_y - 4, 13, 6, kSoft)); break;
      case 2: right.push_back(round_rect(x0 - 6, y1 - 26, 28, 14, 5, kSoft)); break;
      case 4: right.push_back(polygon({x1 + 10, b.chin_y - 10, x0 + 10, b.chin_y - 30, x0 + 14, b.chin_y - 16}, kSoft)); break;
      case 6:
        for (int i = 1; i <= 3; ++i) right.push_back(round_rect(x0 + (x1 - x0) * i / 4 - 13, y0 + (y1 - y0) * i / 4 - 6, 26, 12, 5, kSoft));
        break;
      // Kinds 0, 3 and 5 come here. The tip starts 80% of the way along the usual strand; kind 5
      // has its own end point, which repeats the one in layer 1.
      default: {  // coloured tips
        double tx = x0 + (x1 - x0) * 0.8, ty = y0 + (y1 - y0) * 0.8;
        right.push_back(taper(tx, ty, kind == 3 ? 22 : 12, kind == 5 ? x1 - 20 : x1, kind == 5 ? std::min(y1 + 120, 800.0) : y1, 5, kSoft));
        break;
      }
    }
  }
  return with_mirrors(right);
}

Shapes draw_hairtail(const RigInfo& r, const SlotArt& a) {
  const int kind = pick(a.variant, 7), round = round_of(a.variant, 7);
  const Body& b = r.body;
  const double top = b.cy - b.ry, len = 200 + 160 * r.style.hair_len + 40 * round;
  Shapes out;
  // A twin shape goes in through both, for the two sides of the head; any other shape goes in once
  // and stays on the right.
  auto add = [&](const Shape& s, bool twin) { twin ? both(out, s) : out.push_back(s); };
  const bool l1 = a.layer == 1;
  switch (kind) {
    case 0:  // high ponytail swinging to one side
      if (l1) out.push_back(blob({b.cx + 20, top - 8, b.cx + 110, top + 10, b.cx + b.rx + 70, b.cy + 80, b.cx + b.rx + 40, top + len,
                                  b.cx + b.rx + 24, b.cy + 60, b.cx + 60, top + 30},
                                 kMain));
      else out.push_back(round_rect(b.cx + b.rx + 22, b.cy + 62, 50, 16, 6, kMain));  // a tie where the tail shows
      break;
    case 1:  // twin tails
      if (l1) add(blob({b.cx + b.rx * 0.7, top + 10, b.cx + b.rx + 60, top + 30, b.cx + b.rx + 70, top + len, b.cx + b.rx + 40, top + len + 30,
                        b.cx + b.rx + 20, b.cy + 40},
                       kMain), true);
      else add(ellipse(b.cx + b.rx * 0.82, top + 18, 18, 18, kSoft), true);
      break;
    case 2:  // side tail swinging out from behind the ear
      if (l1) out.push_back(taper(b.cx + b.rx + 10, b.cy, 46, b.cx + b.rx + 70, std::min(b.cy + len * 0.9, 780.0), 16, kMain, -30));
      else out.push_back(round_rect(b.cx + b.rx + 2, b.cy + 10, 40, 20, 8, kSoft));
      break;
    case 3:  // two buns
      if (l1) add(ellipse(b.cx + b.rx * 0.8, top - 14, 40, 36, kMain), true);
      else add(curve(arc(b.cx + b.rx * 0.8, top - 14, 24, 20, 200, 340, 6), kShade, 4), true);
      if (!l1) add(blob({b.cx + b.rx * 0.5, top + 8, b.cx + b.rx * 1.1, top + 8, b.cx + b.rx * 1.1, top + 20, b.cx + b.rx * 0.5, top + 20}, kSoft), true);
      break;
    case 4: {  // a braid hanging at one side
      const double x0 = b.cx + b.rx + 24, y0 = b.cy - 10, x1 = b.cx + b.rx + 46, y1 = std::min(b.cy + len, 790.0);
      if (l1) {
        out.push_back(taper(x0, y0, 40, x1, y1, 22, kMain, -8));
        // The six marks sit at sevenths of the braid, so none lands on an end. Their half width
        // shrinks along with it, from 17 at the first to 12 at the last.
        for (int i = 1; i < 7; ++i) {
          double t = i / 7.0, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t, w = 18 - 7 * t;
          out.push_back(curve({x - w, y - 10, x, y + 4, x + w, y - 10}, kShade, 2.5f));
        }
      } else {
        out.push_back(round_rect(x1 - 16, y1 - 40, 32, 16, 6, kSoft));
      }
      break;
    }
    case 5:  // spiky tail
      if (l1) out.push_back(polygon({b.cx + 30, top, b.cx + 130, top - 30, b.cx + 110, top + 20, b.cx + b.rx + 90, b.cy, b.cx + b.rx + 40, b.cy + 10,
                                     b.cx + b.rx + 60, b.cy + 80, b.cx + b.rx + 10, b.cy + 30},
                                    kMain));
      else out.push_back(polygon({b.cx + 30, top, b.cx + 70, top - 12, b.cx + 64, top + 22}, kSoft));
      break;
    default:  // drill curls
      // Both layers work out the same x, y and w, so each shade line falls on its own curl. The
      // half width goes from 36 at the top to 20 at the bottom.
      for (int i = 0; i < 5; ++i) {
        double x = b.cx + b.rx + 62, y = b.cy + 10 + i * 42, w = 36 - i * 4;
        if (l1) add(blob({x - w, y - 18, x + w, y - 24, x + w * 0.7, y + 22, x - w * 0.8, y + 26}, kMain), true);
        else add(curve({x - w * 0.6, y + 8, x + w * 0.6, y - 4}, kShade, 3), true);
      }
      if (!l1) add(ellipse(b.cx + b.rx + 30, b.cy - 16, 14, 14, kSoft), true);
      break;
  }
  return out;
}

Shapes draw_hairfull(const RigInfo& r, const SlotArt& a) {
  const int kind = pick(a.variant, 13), round = round_of(a.variant, 13);
  const Body& b = r.body;
  const CharacterStyle& s = r.style;
  Shapes out;
  // The hair falls at both sides of the face and leaves it open: how far below the chin, how
  // far out from the head, and how the ends are cut (0 straight, 1 curled in, 2 flipped out,
  // 3 spiky, 4 wavy).
  struct FullKind {
    double len, width;
    int ends;
  };
  // One row for each of the 13 kinds that pick can return; the two counts must stay equal.
  static const FullKind kFull[] = {{150, 26, 0}, {30, 20, 1}, {260, 34, 4}, {80, 30, 3}, {200, 22, 2}, {60, 40, 4}, {320, 30, 0},
                                   {110, 16, 1}, {40, 44, 3}, {240, 40, 2}, {170, 18, 4}, {90, 24, 0}, {300, 24, 3}};
  const FullKind fk = kFull[kind];
  // len is the y where the hair ends, not a length. Kind 0 with hair_len 0.6 in round 1 ends 150 *
  // 1.0 + 30 = 180 below the chin.
  const double len = std::min(b.chin_y + fk.len * (0.7 + 0.5 * s.hair_len) + 30 * round, 800.0);
  const double w = fk.width * s.hair_volume, out_x = b.cx + b.rx + w;
  // Hair that passes the shoulders is drawn in to 14 inside them. In either case the lower end
  // stays at least 6 inside the widest point, so the sides narrow downwards.
  const double low_x = std::min(out_x - 6, len > b.shoulder_y ? b.shoulder_x - 14 : out_x);
  const double in_x = b.cx + b.rx * 0.9, hem_in = fk.ends == 1 ? 18 : fk.ends == 2 ? -22 : 0;
  Pts outer = {b.cx, b.cy - b.ry - 14 * s.hair_volume - 6 * (kind % 2), b.cx + b.rx * 0.8, b.cy - b.ry + 2, out_x, b.cy + 4,
               (out_x + low_x) / 2 + (fk.ends == 4 ? 14 : 0), (b.cy + len) / 2 + 10, low_x + hem_in, len - 8};
  Pts ends;
  if (fk.ends == 3)
    ends = {low_x - 12, len - 34, low_x - 20, len + 4, (low_x + in_x) / 2, len - 30, in_x + 16, len + 2};
  else if (fk.ends == 4)
    ends = {(low_x + in_x) / 2 + 8, len + 6, (low_x + in_x) / 2 - 4, len - 8};
  else
    ends = {(low_x + in_x) / 2 + hem_in / 2, len + 2};
  // The inner edge climbs from the hem back to the forehead. The outer max keeps its second point
  // at least 10 below the chin, even when short hair ends higher up.
  Pts inner = {in_x + 8, len - 6, in_x - 2, std::max(b.chin_y + 10, std::min(len - 40, b.shoulder_y)), in_x, b.cy + 20,
               b.cx + b.rx * 0.85, b.cy - b.ry * 0.3};
  outer = join({outer, ends});
  // Layers above 2 don't stop here: they go on to the streaks and ornaments below, the same as for
  // a hairdo without a fringe under it.
  if (r.fringe_under_hairdo && a.layer <= 2) {
    // The front hair lies below: the hairdo is a lock at each side, from the temple down just
    // outside the face, so the fringe and the strands at the cheeks stay in view; its second
    // layer dyes the locks' ends.
    const double x0 = b.cx + b.rx + 8, x1 = x0 + w + 6, mid = (b.cy + len) / 2, wave = fk.ends == 4 ? 12 : 0;
    if (a.layer == 1) {
      Pts lock = {b.cx + b.rx * 0.92, b.cy - b.ry * 0.45, x1, b.cy + 4, x1 + wave, mid, x1 + hem_in / 3, len - 8, (x0 + x1) / 2, len + 4,
                  x0 + 4, len - 8, x0 + wave, mid, x0 - 2, b.cy + 10, b.cx + b.rx * 0.94, b.cy - b.ry * 0.3};
      both(out, hair_shape(lock, fk.ends == 3));
    } else {
      both(out, taper((x0 + x1) / 2 + wave / 2, mid + 10, x1 - x0 - 8, (x0 + x1) / 2 + hem_in / 6, len - 4, 12, kMain, 2));
    }
    return out;
  }
  if (a.layer == 1) {
    Pts right = join({outer, inner});
    // Close across the forehead, then the mirrored side.
    Pts full = right;
    Pts m = mirror_pts(right);
    // Walking the mirrored points backwards carries the outline on from the right forehead to the
    // left one, down the left side and up to the crown. The unsigned index stops cleanly at 0,
    // because the test comes before i - 2 is read.
    for (size_t i = m.size(); i >= 2; i -= 2) full.insert(full.end(), {m[i - 2], m[i - 1]});
    full.erase(full.end() - 2, full.end());  // the top centre point appears once
    out.push_back(hair_shape(full, fk.ends == 3));
  } else if (a.layer == 2) {
    // 5 and 13 share no factor, so the 13 hairdos get 13 different fringes. Kind 3 in round 1 asks
    // for variant 15 % 13 + 1 + 13 = 16, which draw_hairfront splits into 2 and round 1 before it
    // adds front_cut.
    out = draw_hairfront(r, SlotArt{"hairfront", 1, (kind * 5) % 13 + 1 + 13 * round, 1, 1, false});
  } else if (a.layer == 3) {
    both(out, taper(out_x - 12, b.cy + 10, 10, low_x - 6 + hem_in / 2, len - 24, 4, kSoft, 8 - 4 * (kind % 4)));
    both(out, taper(in_x + 10, b.cy + 40, 6, in_x + 14, len - 24, 3, kSoft, -4));
  } else {
    // An ornament: headband, ribbon, flower or clips, by variant; the later ones sit further
    // round the head.
    Shapes orn;
    switch (kind % 4) {
      // The white line is drawn over a wider ink line on the same arc, which leaves an ink edge of
      // 2.5 on each side.
      case 0: orn.push_back(curve(arc(b.cx, b.cy - 6, b.rx * 1.02, b.ry * 0.98, 200, 340, 8), kInk, 12));
              orn.push_back(curve(arc(b.cx, b.cy - 6, b.rx * 1.02, b.ry * 0.98, 200, 340, 8), kWhite, 7)); break;
      case 1: orn.push_back(polygon({b.cx + 60, b.cy - b.ry + 6, b.cx + 110, b.cy - b.ry - 26, b.cx + 112, b.cy - b.ry + 36}, kMain));
              orn.push_back(polygon({b.cx + 60, b.cy - b.ry + 6, b.cx + 20, b.cy - b.ry - 30, b.cx + 14, b.cy - b.ry + 30}, kMain));
              orn.push_back(ellipse(b.cx + 60, b.cy - b.ry + 6, 12, 12, kSoft)); break;
      case 2: for (int i = 0; i < 5; ++i) orn.push_back(ellipse(b.cx - 70 + 14 * std::cos(i * 1.2566), b.cy - b.ry * 0.6 + 14 * std::sin(i * 1.2566), 12, 12, kMain));
              orn.push_back(ellipse(b.cx - 70, b.cy - b.ry * 0.6, 8, 8, kDeep)); break;
      default: for (int i = 0; i < 2; ++i) orn.push_back(round_rect(b.cx + 40 + i * 20, b.cy - b.ry * 0.55 - i * 14, 36, 10, 4, kMain)); break;
    }
    // The division drops the remainder, so four variants in a row share one step. Variant 9 gives
    // turn 0.2, which makes the offsets 12 and 8 and the scale 0.9.
    const double turn = ((a.variant - 1) / 4) * 0.1;
    for (auto& sh : orn) out.push_back(moved(sh, turn * 60, turn * 40, 1 - turn * 0.5, b.cx, b.cy));
  }
  return out;
}

}  // namespace artgen::rig
