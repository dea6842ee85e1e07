/*
 * Turns a bonus slot into shapes: draw_bonus looks up the group's kind, calls the matching helper
 * and enlarges the result for repeated variants. The helpers share no state; each takes the body
 * measurements, a variant index from 0 and the layer, and returns the shapes of that one layer.
 * Since layers are drawn by separate calls, the trim repeats the anchor points and offsets of the
 * item it sits on, and moving an item means changing both branches. Paired items are built on the
 * right side and mirrored. When there is no group, or a helper returns nothing, draw_generic
 * supplies the art instead.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"

// Bonus items: what each group holds comes from the character's row (hats, weapons, wings...);
// layer 1 is the item, layer 2 its trim or gem, further layers small details.
namespace artgen::rig {

namespace {

Shapes helmet(const Body& b, int v, int layer) {
  Shapes o;
  // rim is the y of the helmet's lower edge, and the band, the rivets and the face pieces in layer
  // 2 are placed from it. Variant 3 lowers the cap's edge by 60 but leaves rim alone, so its bars
  // hang inside the longer cap.
  const double cx = b.cx, top = b.cy - b.ry - 18, rim = b.cy - b.ry * 0.35;
  if (layer == 1) {
    // The arc goes over the skull from left to right, and the two extra points lead back along the
    // rim from right to left to close the shape.
    Pts cap = join({arc(cx, b.cy - 4, b.rx + 16, b.ry + 22, 180, 360, 10), {cx + b.rx + 16, rim + (v == 3 ? 60 : 0), cx - b.rx - 16, rim + (v == 3 ? 60 : 0)}});
    o.push_back(blob(cap, kMain));
    if (v == 1) both(o, blob({cx + b.rx * 0.6, top + 30, cx + b.rx + 50, top - 40, cx + b.rx + 30, top + 10, cx + b.rx + 10, top + 50}, kMain));
    if (v == 5) both(o, blob({cx + b.rx + 4, rim - 20, cx + b.rx + 60, rim - 80, cx + b.rx + 40, rim - 20}, kMain));
    if (v == 6) for (int i = -1; i <= 1; ++i) o.push_back(polygon({cx + i * 40 - 12, top + 10 + std::abs(i) * 10, cx + i * 44, top - 30, cx + i * 40 + 12, top + 10 + std::abs(i) * 10}, kMain));
    if (v == 2) o.push_back(blob({cx - 12, top + 6, cx, top - 60, cx + 60, top - 50, cx + 14, top + 8}, kMain));
  } else {
    o.push_back(round_rect(cx - b.rx - 16, rim - 18, 2 * b.rx + 32, 20, 6, kSoft));
    // Variant 4 gets five rivets, a quarter of the band apart. The max matters for variant 0: its
    // only rivet would otherwise be placed by 0 / 0, which isn't a number.
    for (int i = 0; i <= v; ++i) o.push_back(ellipse(cx - b.rx + 8 + i * (2 * b.rx - 16) / std::max(v, 1), rim - 8, 3.5, 3.5, kDeep));
    if (v == 0 || v == 4) o.push_back(rect(cx - 6, rim, 12, 42, kSoft));
    if (v == 2) o.push_back(blob({cx - 4, top, cx + 4, top - 50, cx + 44, top - 42, cx + 8, top + 4}, kSoft));
    if (v == 3) for (int i = -2; i <= 2; ++i) o.push_back(round_rect(cx + i * 28 - 8, rim + 10, 16, 34, 4, kSoft));
  }
  return o;
}

Shapes hat(const Body& b, int v, int layer) {
  Shapes o;
  // The brim sits high on the crown of the head, clear of a fringe stacked above the hat.
  const double cx = b.cx, top = b.cy - b.ry, brim_y = top + 26;
  switch (v % 7) {
    case 0:  // top hat
      // The crown of the hat is added after the brim, so it covers the brim's middle. The wizard
      // hat, the straw hat and the bowler keep the same order.
      if (layer == 1) { o.push_back(ellipse(cx, brim_y, b.rx + 40, 16, kMain)); o.push_back(round_rect(cx - 62, top - 76, 124, 106, 10, kMain)); }
      else o.push_back(rect(cx - 62, top - 62, 124, 22, kSoft));  // the band, above the hair
      break;
    case 1:  // beret
      if (layer == 1) o.push_back(blob({cx - b.rx - 10, top + 24, cx - 30, top - 40, cx + 60, top - 44, cx + b.rx + 40, top - 4, cx + b.rx, top + 30}, kMain));
      else o.push_back(ellipse(cx + 20, top - 42, 10, 8, kSoft));
      break;
    case 2:  // pointed wizard hat
      if (layer == 1) { o.push_back(ellipse(cx, brim_y, b.rx + 60, 18, kMain)); o.push_back(blob({cx - 70, brim_y - 6, cx + 10, top - 80, cx + 90, top - 70, cx + 40, top - 56, cx + 70, brim_y - 6}, kMain)); }
      else o.push_back(star(cx + 10, top - 40, 16, 7, 5, kSoft));
      break;
    case 3:  // cap with a peak
      // The arc makes a dome that is closed by a straight run between its two ends, and the peak
      // goes on top at the right.
      if (layer == 1) { o.push_back(blob(join({arc(cx, top + 40, b.rx + 6, 80, 180, 360, 8)}), kMain)); o.push_back(blob({cx + 10, top + 30, cx + b.rx + 70, top + 36, cx + b.rx + 60, top + 50, cx + 10, top + 46}, kMain)); }
      else o.push_back(ellipse(cx, top - 38, 9, 6, kSoft));
      break;
    case 4:  // beanie with a pompom
      if (layer == 1) { o.push_back(blob(join({arc(cx, top + 46, b.rx + 10, 96, 180, 360, 8)}), kMain)); o.push_back(ellipse(cx, top - 56, 22, 20, kMain)); }
      else o.push_back(round_rect(cx - b.rx - 14, top + 26, 2 * b.rx + 28, 26, 10, kSoft));
      break;
    case 5:  // wide straw hat
      if (layer == 1) { o.push_back(ellipse(cx, brim_y, b.rx + 90, 26, kMain)); o.push_back(blob(join({arc(cx, brim_y, 80, 70, 180, 360, 8)}), kMain)); }
      else o.push_back(round_rect(cx - 80, brim_y - 20, 160, 16, 6, kSoft));
      break;
    default:  // bowler
      if (layer == 1) { o.push_back(ellipse(cx, brim_y, b.rx + 30, 14, kMain)); o.push_back(blob(join({arc(cx, brim_y - 4, 74, 90, 180, 360, 8)}), kMain)); }
      else o.push_back(rect(cx - 74, brim_y - 24, 148, 14, kSoft));
      break;
  }
  return o;
}

Shapes crown(const Body& b, int v, int layer) {
  Shapes o;
  // The base sits on top of the hair, which is drawn above it.
  const double cx = b.cx, base = b.cy - b.ry - 28, w = 70 - 8 * (v % 3), h = 40 + 14 * (v % 4);
  if (layer == 1) {
    Pts p = {cx - w, base};
    const int spikes = 3 + v % 4;
    // Even steps are peaks and odd steps are valleys at 0.4 of the height. Since the loop includes
    // both ends, there is one peak more than spikes says: variant 1 has spikes = 4, so 9 points
    // and 5 peaks, 54 high with valleys at 21.6. Variant 4 is cut to 0.3 of its height and becomes
    // a low circlet.
    for (int i = 0; i <= 2 * spikes; ++i) p.insert(p.end(), {cx - w + w * i / spikes, base - (i % 2 ? h * 0.4 : h) * (v % 5 == 4 ? 0.3 : 1)});
    p.insert(p.end(), {cx + w, base});
    o.push_back(v % 2 ? blob(p, kMain) : polygon(p, kMain));
  } else {
    o.push_back(round_rect(cx - w, base - 14, 2 * w, 14, 4, kSoft));
    const int gems = 1 + v % 4;
    // The gems share 1.4 * w evenly, each in the middle of its own part. Two gems with w = 62 sit
    // 21.7 to either side of the centre.
    for (int i = 0; i < gems; ++i) o.push_back(ellipse(cx - w * 0.7 + w * 1.4 * (i + 0.5) / gems, base - 7, 6, 5, layer == 2 ? kDeep : kSoft));
  }
  return o;
}

// Held in the right hand: weapons, staffs and blades.
Shapes held(const Body& b, Bonus kind, int v, int layer) {
  Shapes o;
  // The grip is placed from the wrist, and the items are drawn up and down from hy. Moving this
  // point moves the weapon with its trim.
  const double hx = b.wrist_x + 4, hy = b.wrist_y + 20;
  const int k = v % 6;
  if (kind == Bonus::Staff) {
    if (layer == 1) o.push_back(taper(hx, hy - 250 - 10 * k, 12, hx + 4, hy + 160, 10, kMain, (k - 2) * 6));
    if (layer == 1 && k % 2) o.push_back(blob({hx - 30, hy - 300, hx + 30, hy - 300, hx + 24, hy - 250, hx - 24, hy - 250}, kMain));
    // The head sits at a fixed height while the pole's top rises by 10 with each k, from hy - 250
    // to hy - 300, so the pole ends below the head's centre for small k and behind it for larger
    // ones.
    if (layer == 2) o.push_back(k % 3 == 2 ? star(hx, hy - 280, 30, 12, 5, kSoft) : ellipse(hx, hy - 276, 24 - k, 24 - k, kSoft));
    if (layer >= 3) o.push_back(round_rect(hx - 12, hy - 60 + 30 * k, 24, 16, 5, kSoft));
    return o;
  }
  if (kind == Bonus::Blade) {
    const double len = 120 + 30 * (k % 3);
    if (layer == 1) {
      if (k == 3) o.push_back(blob({hx, hy - 10, hx + 10, hy - 200, hx + 110, hy - 240, hx + 40, hy - 190, hx + 12, hy + 20}, kMain));  // scythe
      else o.push_back(polygon({hx - 7, hy - 12, hx - 6, hy - len, hx + (k == 1 ? 12 : 0), hy - len - 24, hx + 8, hy - len, hx + 7, hy - 12}, kMain));
    } else if (layer == 2) {
      o.push_back(round_rect(hx - 14 - 4 * k, hy - 14, 28 + 8 * k, 10, 4, kSoft));
      o.push_back(round_rect(hx - 6, hy - 6, 12, 24 + 4 * k, 4, kSoft));
    } else {
      // The handle above ends at hy + 18 + 4 * k, so the pommel's centre stays 4 below it. For k =
      // 2 that is hy + 30 with a radius of 8, which covers the handle's end.
      o.push_back(ellipse(hx, hy + 22 + 4 * k, 6 + k, 6 + k, kSoft));
    }
    return o;
  }
  // A weapon of the fighting kind.
  if (layer == 1) {
    switch (k) {
      case 0: o.push_back(polygon({hx - 9, hy - 16, hx - 9, hy - 230, hx, hy - 262, hx + 9, hy - 230, hx + 9, hy - 16}, kMain)); break;  // sword
      case 1: o.push_back(taper(hx, hy - 200, 10, hx + 2, hy + 120, 10, kMain));  // axe
              o.push_back(blob({hx + 4, hy - 200, hx + 70, hy - 230, hx + 80, hy - 160, hx + 4, hy - 170}, kMain)); break;
      case 2: o.push_back(taper(hx, hy - 300, 8, hx + 2, hy + 160, 8, kMain));  // spear
              o.push_back(polygon({hx - 14, hy - 300, hx, hy - 350, hx + 14, hy - 300}, kMain)); break;
      case 3: o.push_back(taper(hx, hy - 120, 12, hx + 2, hy + 60, 12, kMain));  // mace
              o.push_back(star(hx, hy - 140, 40, 26, 8, kMain)); break;
      // The bow is stroked twice along the same points, ink first and white over it, which leaves
      // an ink edge of 2.5 on each side. In the other order the ink would hide the white.
      case 4: o.push_back(curve({hx + 30, hy - 200, hx - 20, hy - 100, hx - 20, hy + 60, hx + 30, hy + 160}, kInk, 10));  // bow
              o.push_back(curve({hx + 30, hy - 200, hx - 20, hy - 100, hx - 20, hy + 60, hx + 30, hy + 160}, kWhite, 5)); break;
      default: o.push_back(taper(hx, hy - 150, 12, hx + 2, hy + 80, 12, kMain));  // hammer
               o.push_back(round_rect(hx - 44, hy - 200, 88, 54, 8, kMain)); break;
    }
  } else if (layer == 2) {
    if (k == 4) {  // the string and a wrapped grip
      // The string joins the first and last points of the bow's curve, so these coordinates have
      // to match the ones in layer 1.
      o.push_back(line({hx + 30, hy - 200, hx + 30, hy + 160}, kDark, 2));
      o.push_back(round_rect(hx - 32, hy - 40, 24, 56, 6, kSoft));
    } else o.push_back(round_rect(hx - 16 - 5 * k, hy - 20, 32 + 10 * k, 12, 4, kSoft));
    if (k == 0) o.push_back(rect(hx - 3, hy - 220, 6, 190, shade(kLight)));
  } else {
    o.push_back(ellipse(hx, hy + 10 + 6 * k, 6 + k, 6 + k, kSoft));
  }
  return o;
}

Shapes shield(const Body& b, int v, int layer) {
  Shapes o;
  // cx - shoulder_x + cx is the right shoulder mirrored to the left, which puts the shield on the
  // side away from the weapon. s goes through 1, 1.1 and 1.2 while k goes through five outlines,
  // so variant 5 is the round shield of variant 0 again with a radius of 96 instead of 80.
  const double x = b.cx - b.shoulder_x + b.cx - 20, y = b.waist_y - 10, s = 1 + 0.1 * (v % 3);
  const int k = v % 5;
  Pts outline_pts;
  switch (k) {
    // The arc stops at 330 degrees because the shape closes itself; going on to 360 would put a
    // second point on top of the first.
    case 0: outline_pts = arc(x, y, 80 * s, 80 * s, 0, 330, 11); break;
    case 1: outline_pts = {x - 70 * s, y - 90, x + 70 * s, y - 90, x + 64 * s, y + 10, x, y + 120 * s, x - 64 * s, y + 10}; break;
    case 2: outline_pts = {x - 76 * s, y - 80, x + 76 * s, y - 80, x + 76 * s, y + 20, x, y + 90 * s, x - 76 * s, y + 20}; break;
    case 3: outline_pts = {x - 60, y - 130, x + 60, y - 130, x + 60, y + 130, x - 60, y + 130}; break;
    default: outline_pts = arc(x, y, 50, 50, 0, 330, 11); break;
  }
  if (layer == 1) o.push_back(k == 0 || k == 4 ? blob(outline_pts, kMain) : polygon(outline_pts, kMain));
  else if (layer == 2) o.push_back(k == 0 || k == 4 ? ellipse(x, y, 56 * s - 20 * (k == 4), 56 * s - 20 * (k == 4), kSoft)
                                                    : polygon({x - 6 - 4 * k, y - 80, x + 6 + 4 * k, y - 80, x + 6 + 4 * k, y + 60, x - 6 - 4 * k, y + 60}, kSoft));
  else o.push_back(ellipse(x, y, 10 + 3 * k + 6 * (s - 1), 10 + 3 * k + 6 * (s - 1), kSoft));
  return o;
}

// Gloves the skin covers: a gauntlet round the forearm and a mitt round the hand, each well
// beyond the arm and hand drawn over them, so the glove still reads as one. The second layer is
// the cuff at the gauntlet's top, and buttons beside the hand.
Shapes gloves_under_skin(const Body& b, int k, double up, int layer) {
  Shapes right;
  const Limb arm = arm_of(b, b.arm_w);
  // Along the arm 0.5 is the elbow and 1 the wrist; every gauntlet covers at least 40% of the
  // forearm, so that it reads as one, and longer kinds stay longer.
  const double top = 1 - (0.4 + 0.6 * up) / 2, g = 13;  // g: how far it stands out
  const double hx = b.wrist_x, hy = b.wrist_y, m = 1.5;   // the mitt grows about the hand's middle
  // Takes a point of the plain hand in gloves, relative to the wrist, and moves it 1.5 times as
  // far from (2, 16). The corner (-17, -6) becomes (-26.5, -17). The five points below must stay
  // the same as in gloves if the two mitts are to keep one shape.
  auto mitt = [&](double x, double y) { return Pts{hx + 2 + (x - 2) * m, hy + 16 + (y - 16) * m}; };
  if (layer == 1) {
    right.push_back(blob(limb_outline(arm, top, 1, g + 4, g), kMain));
    right.push_back(blob(join({mitt(-17, -6), mitt(17, -8), mitt(21, 22), mitt(4, 42), mitt(-17, 32)}), kMain));
    if (k == 4)
      for (int i = 0; i < 3; ++i) right.push_back(polygon({hx - 10 + i * 9, hy + 46, hx - 4 + i * 9, hy + 46, hx - 6 + i * 9, hy + 66}, kMain));
  } else {
    // The cuff starts a little above the gauntlet's top and stands out further than the gauntlet
    // does, so its edge shows all round.
    right.push_back(blob(limb_outline(arm, top - 0.02, top + 0.06, g + 8, g + 7), kSoft));
    for (int i = 0; i < k; ++i) right.push_back(ellipse(hx + 24, hy + 4 + i * 7, 3.5, 3.5, kSoft));
  }
  return with_mirrors(right);
}

Shapes gloves(const Body& b, int v, int layer, bool under_skin) {
  Shapes right;
  const int k = v % 6;
  const double ups[] = {0.2, 0.45, 0.9, 0.32, 0.2, 0.65};
  // Here 0 is the wrist and 1 the elbow. gloves_under_skin measures along the whole arm instead,
  // where larger numbers lie nearer the wrist, so the two scales run in opposite directions.
  const double up = ups[k];  // how far up the forearm
  if (under_skin) return gloves_under_skin(b, k, up, layer);
  const double x0 = b.wrist_x + (b.elbow_x - b.wrist_x) * up, y0 = b.wrist_y + (b.elbow_y - b.wrist_y) * up;
  if (layer == 1) {
    right.push_back(taper(x0, y0, b.arm_w * 0.95 + 6, b.wrist_x, b.wrist_y, b.arm_w * 0.8 + 6, kMain));
    right.push_back(blob({b.wrist_x - 17, b.wrist_y - 6, b.wrist_x + 17, b.wrist_y - 8, b.wrist_x + 21, b.wrist_y + 22, b.wrist_x + 4, b.wrist_y + 42,
                          b.wrist_x - 17, b.wrist_y + 32},
                         kMain));
    if (k == 4)
      for (int i = 0; i < 3; ++i) right.push_back(polygon({b.wrist_x - 10 + i * 9, b.wrist_y + 36, b.wrist_x - 4 + i * 9, b.wrist_y + 36, b.wrist_x - 6 + i * 9, b.wrist_y + 56}, kMain));
  } else {
    // The cuff lies at 80% of the glove's length and covers 0.08 of the forearm: for k = 2 it runs
    // from 0.72 down to 0.64. It is also wider than the sleeve, so it stands out at both sides.
    const double t = up * 0.8;
    right.push_back(taper(b.wrist_x + (b.elbow_x - b.wrist_x) * t, b.wrist_y + (b.elbow_y - b.wrist_y) * t, b.arm_w + 10, b.wrist_x + (b.elbow_x - b.wrist_x) * (t - 0.08),
                          b.wrist_y + (b.elbow_y - b.wrist_y) * (t - 0.08), b.arm_w + 10, kSoft));
    // The number of buttons equals k, so the first kind has none and the sixth has five.
    for (int i = 0; i < k; ++i) right.push_back(ellipse(b.wrist_x - 10 + i * 6, b.wrist_y + 14, 3.5, 3.5, kSoft));
  }
  return with_mirrors(right);
}

Shapes necklace(const Body& b, int v, int layer) {
  Shapes o;
  const int k = v % 6;
  const double y = b.shoulder_y + 10 + 14 * (k % 3);
  if (layer == 1) {
    if (k == 1) {  // choker
      o.push_back(round_rect(b.cx - b.neck_w / 2 - 2, b.neck_top + 26, b.neck_w + 4, 14, 5, kMain));
    } else if (k == 4) {  // ruff collar
      for (int i = -3; i <= 3; ++i) o.push_back(ellipse(b.cx + i * 18, b.shoulder_y - 6 + std::abs(i) * 2, 16, 14, kMain));
    } else {
      // The chain gets deeper with k: its lowest point is y + 44 for k = 0 and y + 62 for k = 3.
      // The pendants in layer 2 are set by hand to hang near that point, so a change here has to
      // be carried over to them.
      Pts chain = {b.cx - b.neck_w / 2 - 6, b.shoulder_y - 10, b.cx - 24, y + 30 + 4 * k, b.cx, y + 44 + 6 * k, b.cx + 24, y + 30 + 4 * k, b.cx + b.neck_w / 2 + 6, b.shoulder_y - 10};
      o.push_back(curve(chain, kInk, 7));
      o.push_back(curve(chain, kWhite, 3));
      // i * 0.52 runs from 0 to 3.12, close to pi, so the seven beads follow half a sine wave and
      // the middle one hangs 12 lower than the outer two.
      if (k == 2) for (int i = 0; i < 7; ++i) o.push_back(ellipse(b.cx - 36 + i * 12, y + 28 + 12 * std::sin(i * 0.52), 6, 6, kMain));
    }
  } else {
    if (k == 3) o.push_back(star(b.cx, y + 64, 18, 8, 6, kSoft));
    else if (k == 5) o.push_back(blob({b.cx, y + 44, b.cx + 16, y + 60, b.cx, y + 92, b.cx - 16, y + 60}, kSoft));
    else o.push_back(ellipse(b.cx, y + 56 - (k == 1) * 20, 12, 14, kSoft));
  }
  return o;
}

Shapes earrings(const Body& b, int v, int layer) {
  Shapes right;
  const int k = v % 6;
  // The hook point, just outside the head and below eye level. The earrings hang down from it, and
  // the stud in the other layers covers the place where they start.
  const double x = b.cx + b.rx + 8, y = b.eye_y + 38;
  if (layer == 1) {
    switch (k) {
      case 0:  // a hoop: a white band edged in ink, so a tint shows on it
        right.push_back(ellipse(x, y + 16, 14, 16, outline(kInk, 8)));
        right.push_back(ellipse(x, y + 16, 14, 16, outline(kWhite, 4)));
        break;
      case 1: right.push_back(blob({x, y, x + 10, y + 24, x, y + 40, x - 10, y + 24}, kMain)); break;
      case 2: right.push_back(line({x, y, x, y + 50}, kInk, 3)); right.push_back(ellipse(x, y + 56, 8, 8, kMain)); break;
      case 3: right.push_back(blob({x, y, x + 12, y + 20, x + 4, y + 70, x - 8, y + 20}, kMain)); break;
      case 4:
        // The arc leaves a gap, so this is an open ring. The ink is drawn before the white, as
        // with the closed hoop above.
        right.push_back(curve(arc(x, y + 16, 14, 14, -60, 200, 6), kInk, 9));
        right.push_back(curve(arc(x, y + 16, 14, 14, -60, 200, 6), kWhite, 4.5f));
        break;
      default: right.push_back(star(x, y + 16, 12, 5, 4, kMain)); break;
    }
  } else {
    right.push_back(ellipse(x, y + 2, 4 + k, 4 + k, kSoft));
  }
  return with_mirrors(right);
}

Shapes wings(const Body& b, int v, int layer) {
  Shapes right;
  const int k = v % 5;
  // The wing's root lies 40 right of the centre line, so after mirroring the two roots are 80
  // apart, behind the middle of the back.
  const double x = b.cx + 40, y = b.shoulder_y + 30;
  switch (k) {
    case 0:  // feathered
      if (layer == 1) right.push_back(blob({x, y, x + 200, y - 160, x + 260, y - 120, x + 230, y + 40, x + 180, y + 160, x + 40, y + 120}, kMain));
      else for (int i = 0; i < 3 + layer; ++i) right.push_back(taper(x + 40 + i * 40, y - 60 - i * 10, 16, x + 70 + i * 40, y + 110 - i * 10, 4, kSoft));
      break;
    case 1:  // bat
      if (layer == 1) right.push_back(polygon({x, y, x + 150, y - 150, x + 270, y - 90, x + 220, y + 10, x + 240, y + 80, x + 170, y + 50, x + 150, y + 120, x + 60, y + 70}, kMain));
      else right.push_back(taper(x + 150, y - 150, 6 + 2 * layer, x + 170, y + 50, 4 + layer, kSoft));  // a rib
      break;
    case 2:  // butterfly
      if (layer == 1) { right.push_back(blob({x, y, x + 120, y - 160, x + 240, y - 110, x + 180, y + 10}, kMain));
                        right.push_back(blob({x, y + 20, x + 180, y + 40, x + 160, y + 170, x + 40, y + 120}, kMain)); }
      else right.push_back(ellipse(x + 140 - 20 * layer, y - 60 + 40 * (layer - 2), 30, 24, kSoft));
      break;
    case 3:  // small fairy
      if (layer == 1) right.push_back(blob({x, y, x + 110, y - 120, x + 150, y - 60, x + 60, y + 40}, kMain));
      else band(right, {x + 20, y, x + 90, y - 70, x + 130, y - 70}, 2 + 2 * layer);
      break;
    default:  // mechanical
      if (layer == 1) for (int i = 0; i < 4; ++i) right.push_back(round_rect(x + 10 + i * 40, y - 100 + i * 30, 34, 160, 10, kMain));
      else right.push_back(ellipse(x + 20, y, 12 + 4 * layer, 12 + 4 * layer, kSoft));
      break;
  }
  return with_mirrors(right);
}

Shapes bag(const Body& b, int v, int layer) {
  Shapes o;
  const int k = v;
  if (layer == 1) {
    // Variants 1 and 4 are backpacks, of which the front shows just the two straps. The others
    // have one strap from the left shoulder across to the right hip, with the bag added after it
    // so that it covers the strap's end.
    if (k % 3 == 1) {  // backpack straps
      both(o, taper(b.cx + 36 + 2 * k, b.shoulder_y - 4, 14 + 2 * k, b.cx + 46 + 2 * k, b.waist_y, 14 + 2 * k, kMain));
    } else {
      o.push_back(taper(b.cx - b.shoulder_x + b.cx + 20, b.shoulder_y, 16, b.hip_x, b.hip_y - 10, 16, kMain));
      // Variant 2 gives a bag of 74 by 58.
      const double w = 50 + 12 * k, h = 46 + 6 * k;
      o.push_back(round_rect(b.hip_x - w / 2 + 10, b.hip_y - 20, w, h, 12, kMain));
    }
  } else {
    if (k % 3 == 1) both(o, round_rect(b.cx + 30 + 2 * k, b.shoulder_y + 60 + 6 * k, 28, 16, 5, kSoft));
    else o.push_back(round_rect(b.hip_x - 30, b.hip_y - 20, 60 + 10 * k, 26, 10, kSoft));
  }
  return o;
}

Shapes gadget(const Body& b, int v, int layer) {
  Shapes o;
  const int k = v % 5;
  switch (k) {
    case 0:  // goggles on the forehead
      // The strap's arc is flattened to 0.7 of the head's height, so that it crosses the forehead
      // near the lenses instead of running over the crown.
      if (layer == 1) { o.push_back(curve(arc(b.cx, b.cy, b.rx + 4, b.ry * 0.7, 180, 360, 8), kInk, 8)); both(o, ellipse(b.cx + 34, b.cy - b.ry * 0.62, 28, 22, kMain)); }
      else both(o, ellipse(b.cx + 34, b.cy - b.ry * 0.62, 17, 13, kSoft));
      break;
    case 1:  // headset
      if (layer == 1) { o.push_back(curve(arc(b.cx, b.cy, b.rx + 12, b.ry + 12, 185, 355, 8), kInk, 8)); both(o, round_rect(b.cx + b.rx - 4, b.eye_y - 10, 26, 44, 10, kMain)); }
      else {  // the microphone on its arm
        // The arm runs from the right ear piece past the cheek to the mouth. Its last point is
        // also the centre of the microphone, so the two have to move together.
        band(o, {b.cx + b.rx + 6, b.eye_y + 30, b.cx + 50, b.mouth_y + 20, b.cx + 22, b.mouth_y + 4}, 4);
        o.push_back(ellipse(b.cx + 22, b.mouth_y + 4, 9, 7, kSoft));
      }
      break;
    case 2:  // flask in the hand
      if (layer == 1) o.push_back(blob({b.wrist_x - 10, b.wrist_y - 60, b.wrist_x + 10, b.wrist_y - 60, b.wrist_x + 34, b.wrist_y + 10, b.wrist_x, b.wrist_y + 24, b.wrist_x - 34, b.wrist_y + 10}, kMain));
      else o.push_back(blob({b.wrist_x - 24, b.wrist_y - 6, b.wrist_x + 24, b.wrist_y - 6, b.wrist_x + 28, b.wrist_y + 10, b.wrist_x - 28, b.wrist_y + 10}, kSoft));
      break;
    case 3:  // tablet
      if (layer == 1) o.push_back(round_rect(b.wrist_x - 40, b.wrist_y - 70, 80, 110, 10, kMain));
      else o.push_back(round_rect(b.wrist_x - 30, b.wrist_y - 60, 60, 80, 4, kSoft));
      break;
    default:  // a little drone over the shoulder
      if (layer == 1) { o.push_back(ellipse(b.cx + 200, b.cy - 40, 34, 24, kMain)); both(o, line({b.cx + 170, b.cy - 70, b.cx + 230, b.cy - 70}, kInk, 4)); }
      else o.push_back(ellipse(b.cx + 200, b.cy - 40, 12, 12, kSoft));
      break;
  }
  return o;
}

Shapes mask(const Body& b, int v, int layer) {
  Shapes o;
  const int k = v % 5;
  switch (k) {
    case 0:  // cloth over the lower face
      if (layer == 1) o.push_back(blob({b.cx - b.rx - 2, b.nose_y - 10, b.cx, b.nose_y - 20, b.cx + b.rx + 2, b.nose_y - 10, b.cx + b.rx * 0.6, b.chin_y + 10, b.cx, b.chin_y + 18, b.cx - b.rx * 0.6, b.chin_y + 10}, kMain));
      else band(o, {b.cx - 40, b.mouth_y, b.cx, b.mouth_y + 8, b.cx + 40, b.mouth_y}, 5);
      break;
    case 1:  // eye mask: openings round the eyes
      if (layer == 1) {
        Pts band_pts = {b.cx - b.rx - 6, b.eye_y - 20, b.cx, b.eye_y - 26, b.cx + b.rx + 6, b.eye_y - 20, b.cx + b.rx + 2, b.eye_y + 24, b.cx, b.eye_y + 14, b.cx - b.rx - 2, b.eye_y + 24};
        // The first point is added again at the end, which brings the stroke back to its start and
        // frames the eyes without filling the middle.
        band(o, join({band_pts, {band_pts[0], band_pts[1]}}), 8);
      } else both(o, ellipse(b.cx + b.rx + 10, b.eye_y, 10, 6, kSoft));
      break;
    case 2:  // fox mask worn at the side of the head
      if (layer == 1) o.push_back(polygon({b.cx + 50, b.cy - b.ry - 10, b.cx + 70, b.cy - b.ry - 50, b.cx + 96, b.cy - b.ry - 6, b.cx + 130, b.cy - b.ry - 40, b.cx + 140, b.cy - b.ry + 10, b.cx + 100, b.cy - b.ry + 60}, kMain));
      else o.push_back(polygon({b.cx + 86, b.cy - b.ry + 20, b.cx + 110, b.cy - b.ry + 14, b.cx + 104, b.cy - b.ry + 30}, kSoft));
      break;
    case 3:  // hood
      // The arc covers 220 degrees, 20 past the horizontal on each side. The three inner points
      // then lead back from right to left over the brow, which leaves the face open.
      if (layer == 1) o.push_back(blob(join({arc(b.cx, b.cy - 4, b.rx + 30, b.ry + 34, 160, 380, 10), {b.cx + b.rx * 0.9, b.cy + 10, b.cx, b.cy - b.ry * 0.5, b.cx - b.rx * 0.9, b.cy + 10}}), kMain));
      else band(o, arc(b.cx, b.cy - 4, b.rx + 14, b.ry + 18, 200, 340, 6), 6);
      break;
    default:  // half mask over one side
      if (layer == 1) o.push_back(blob({b.cx, b.cy - b.ry * 0.6, b.cx + b.rx + 4, b.cy - b.ry * 0.5, b.cx + b.rx, b.nose_y + 10, b.cx, b.nose_y + 20}, kMain));
      else o.push_back(ellipse(b.cx + b.rx * 0.42, b.eye_y, 14, 9, kSoft));
      break;
  }
  return o;
}

Shapes belt(const Body& b, int v, int layer) {
  Shapes o;
  const int k = v % 4;
  if (layer == 1) {
    // waist_x is the right edge of the waist, so 2 * cx - waist_x is the left one. The sash starts
    // there and lets its loose end fall past the hip on the right.
    if (k == 1) o.push_back(blob({b.cx - b.waist_x + b.cx - 10, b.waist_y - 16, b.waist_x + 10, b.waist_y - 6, b.waist_x + 30, b.hip_y + 60, b.waist_x + 4, b.hip_y + 50, b.waist_x - 10, b.waist_y + 16, b.cx - b.waist_x + b.cx - 6, b.waist_y + 10}, kMain));
    else o.push_back(round_rect(b.cx - (b.waist_x - b.cx) - 12, b.waist_y - 12 + k * 6, 2 * (b.waist_x - b.cx) + 24, 22, 6, kMain));
  } else {
    if (k == 2) for (int i = -1; i <= 1; ++i) o.push_back(round_rect(b.cx + i * 40 - 12, b.waist_y + 8, 24, 30, 6, kSoft));
    else o.push_back(round_rect(b.cx - 14, b.waist_y - 14 + k * 6, 28, 26, 5, kSoft));
  }
  return o;
}

}  // namespace

Shapes draw_bonus(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  // This test has to come before the group is read on the next line.
  if (!a.group) return draw_generic(r, a);
  const Bonus kind = a.group->kind;
  // Each kind draws six variants of its own; later variants repeat them larger.
  constexpr int kKinds = 6;
  // Variant 8 gives v = 1 with an enlargement step of 1. Variants count from 1, and the helpers
  // rely on v not being negative, since gloves uses it to index a table.
  const int v = (a.variant - 1) % kKinds, layer = a.layer;
  Shapes out;
  switch (kind) {
    case Bonus::Helmet: out = helmet(b, v, layer); break;
    case Bonus::Hat: out = hat(b, v, layer); break;
    case Bonus::Crown: out = crown(b, v, layer); break;
    case Bonus::Weapon: case Bonus::Staff: case Bonus::Blade: out = held(b, kind, v, layer); break;
    case Bonus::Shield: out = shield(b, v, layer); break;
    case Bonus::Gloves: out = gloves(b, v, layer, r.gloves_under_skin); break;
    case Bonus::Necklace: out = necklace(b, v, layer); break;
    case Bonus::Earrings: out = earrings(b, v, layer); break;
    case Bonus::Wings: out = wings(b, v, layer); break;
    case Bonus::Bag: out = bag(b, v, layer); break;
    case Bonus::Gadget: out = gadget(b, v, layer); break;
    case Bonus::Mask: out = mask(b, v, layer); break;
    case Bonus::Belt: out = belt(b, v, layer); break;
  }
  // A kind without a case leaves out empty and gets the generic drawing. That drawing is returned
  // as it is, without the enlargement for later variants.
  if (out.empty()) return draw_generic(r, a);
  grown(out, (a.variant - 1) / kKinds);
  return out;
}

}  // namespace artgen::rig
