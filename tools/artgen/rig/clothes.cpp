/*
 * Draws a figure's shirts, lower garments, coats and shoes as lists of shapes placed against its
 * Body. Each draw function turns the slot's variant, counted from 1, into a row of its own
 * constant table, shifted by the character's style; variants past the table's end reuse the rows
 * in a larger fit. The slot's layer then picks what comes back: layer 1 is the garment, higher
 * layers are its trim. The calls share no state, so every layer works out hem, flare and edges
 * again from the same row, and a change to an outline must be repeated in its trim.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"

// Clothes: shirts, lower garments, coats and shoes, shaped by the character's cut.
namespace artgen::rig {

namespace {

// Variants count from 1, so with 13 kinds variant 1 gives 0, variant 13 gives 12 and variant 14
// wraps to 0.
int pick(int variant, int kinds) { return (variant - 1) % kinds; }
// How many times the variant has gone through the whole table: 0 for variants 1 to 13 of 13 kinds,
// 1 for 14 to 26. Callers turn it into extra width, so a repeated row still looks different.
int round_of(int variant, int kinds) { return (variant - 1) / kinds; }
// Where a character's own table of garments starts, so each cut opens with its own look.
int cut_start(Cut c) { return int(c) * 2; }

// Half width of the body's outline at height y (right side), for bands and stripes.
double body_x(const Body& b, double y, double loose) {
  // The result is an x coordinate, not a distance from b.cx; callers get the left edge as b.cx -
  // (x - b.cx).
  if (y < b.shoulder_y + 70) return b.shoulder_x - 6 + loose;
  // Runs straight from shoulder_x - 6 to waist_x + 6, plus loose, so the edge meets the branches
  // above and below without a step.
  if (y < b.waist_y) return b.shoulder_x - 6 + loose + (b.waist_x - b.shoulder_x + 12) * (y - b.shoulder_y - 70) / (b.waist_y - b.shoulder_y - 70);
  // The cap lets the edge run on 30% past the hip's width; below that a long tunic falls straight.
  return b.waist_x + 6 + loose + (b.hip_x - b.waist_x) * std::min((y - b.waist_y) / (b.hip_y - b.waist_y), 1.3);
}

// Follows the same arm_of limb as the bare arm in draw_skin, so the sleeve stays on the arm when
// the body's joints move.
void sleeve(Shapes& out, const Body& b, double len, double wide, Style st) {
  // Short sleeves scale with len: 0.3 ends at 0.38 of the arm, 0.5 at the elbow. Anything longer
  // jumps to 0.93, just short of the wrist.
  const double t1 = len <= 0.5 ? 0.2 + len * 0.6 : 0.93;
  // The growth is added on either side of the arm, so wide opens the cuff much more than the
  // shoulder.
  both(out, blob(limb_outline(arm_of(b, b.arm_w), 0, t1, 7 + wide * 0.3, 5 + wide), st));
}

// Shirt kinds: neckline (0 crew, 1 v, 2 scoop, 3 turtleneck, 4 collar, 5 off the shoulders,
// 6 halter), sleeve length (0 none .. 1 long), hem (0 cropped, 1 hip, 2 tunic), looseness and
// the pattern of the second layer (0 bands, 1 stripes, 2 emblem, 3 tie, 4 buttons, 5 belt, 6 plates).
struct TorsoKind {
  int neck;
  double sleeve;
  int hem;
  double loose;
  int pattern;
};
// Rows are found by position, so inserting or reordering them changes the shirt that existing
// variants show.
const TorsoKind kTorsos[] = {
    {0, 0.3, 1, 4, 0}, {1, 0.0, 1, 2, 5}, {2, 1.0, 1, 8, 1}, {3, 1.0, 1, 4, 0}, {4, 0.3, 1, 6, 3},  {5, 1.0, 0, 6, 0}, {6, 0.0, 0, 2, 2},
    {0, 1.0, 2, 16, 5}, {1, 0.4, 1, 6, 4}, {0, 0.0, 1, 4, 6}, {2, 0.2, 0, 2, 1}, {4, 1.0, 2, 10, 4}, {3, 0.0, 1, 4, 2},
};
// Taken from the table, so a new row needs no other edit, but it moves the point where variants
// wrap.
constexpr int kTorsoKinds = int(std::size(kTorsos));

}  // namespace

Shapes draw_torso(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  // The sum wraps as well: for a cut whose start is 2, variant 1 takes row 2 and variant 13 takes
  // row (12 + 2) % 13 = 1.
  const int kind = (pick(a.variant, kTorsoKinds) + cut_start(r.style.cut)) % kTorsoKinds;
  const TorsoKind k = kTorsos[kind];
  const double loose = k.loose + 3 * round_of(a.variant, kTorsoKinds);
  // y grows downwards: a cropped hem stops 20 above the waist, and a tunic ends 50 below the
  // crotch.
  const double hem = k.hem == 0 ? b.waist_y - 20 : k.hem == 1 ? b.hip_y + 10 : b.crotch_y + 50;
  // Depth of the neckline at the centre; crew, turtleneck and collar share the shallow default.
  const double neck_y = k.neck == 1 ? b.shoulder_y + 62 : k.neck == 2 ? b.shoulder_y + 36 : k.neck == 5 ? b.shoulder_y + 34
                        : k.neck == 6 ? b.shoulder_y + 40 : b.shoulder_y + 4;
  // Height of the neckline's sides. Off the shoulders it drops below shoulder_y, which leaves the
  // skin there in view.
  const double top = k.neck == 5 ? b.shoulder_y + 28 : b.shoulder_y - 10;
  Shapes out;
  if (a.layer == 1) {
    // Sleeves go in first, so the body of the shirt covers their upper ends.
    if (k.sleeve > 0) sleeve(out, b, k.sleeve, loose * 0.3, kMain);
    // Right half only, from the centre of the neckline down the side to the centre of the hem;
    // both ends lie on b.cx, where sym joins the mirrored half.
    Pts half = {b.cx, neck_y, b.cx + b.neck_w / 2 + 6 + (k.neck == 2) * 20, top, b.shoulder_x + 2, top + 14,
                b.shoulder_x - 6 + loose, b.shoulder_y + 70, b.waist_x + 6 + loose, b.waist_y, body_x(b, hem, loose) + 2, hem, b.cx, hem + 4};
    if (k.neck == 6) {  // halter: the shoulders stay bare
      half = {b.cx, neck_y, b.cx + b.neck_w / 2 + 4, b.neck_top + 30, b.cx + b.neck_w / 2 + 20, b.shoulder_y + 30,
              b.shoulder_x - 10 + loose, b.shoulder_y + 76, b.waist_x + 6 + loose, b.waist_y, body_x(b, hem, loose) + 2, hem, b.cx, hem + 4};
    }
    out.push_back(blob(sym(half), kMain));
    // A high collar stops under the chin, so the face stays clear.
    if (k.neck == 3) out.push_back(round_rect(b.cx - b.neck_w / 2 - 6, b.chin_y + 2, b.neck_w + 12, b.shoulder_y - b.chin_y + 8, 8, kMain));
    // Tests the row's own looseness, not the widened one, so a later round adds no crease to a
    // close-fitting shirt.
    if (k.loose > 8) out.push_back(curve({b.cx + 30, b.shoulder_y + 90, b.cx + 44, b.waist_y - 20}, kShade, 2.5f));
    // b.cx - b.waist_x + b.cx is the waist's x mirrored to the left side.
    out.push_back(curve({b.cx - b.waist_x + b.cx + 16, b.waist_y + 10, b.cx - 10, b.waist_y + 16}, kShade, 2.5f));
  } else {
    // Any layer other than 1 lands here and draws the trim that the row names.
    switch (k.pattern) {
      case 0:  // bands at neck, hem and cuffs
        // A turtleneck's band must sit at the top of its collar, at the same x and width as the
        // collar in layer 1.
        if (k.neck == 3) out.push_back(round_rect(b.cx - b.neck_w / 2 - 6, b.chin_y + 2, b.neck_w + 12, 14, 6, kSoft));
        else band(out, {b.cx - b.neck_w / 2 - 6, top + 2, b.cx, neck_y + 6, b.cx + b.neck_w / 2 + 6, top + 2}, 8);
        band(out, {b.cx - body_x(b, hem, loose) + b.cx + 6, hem - 8, b.cx, hem - 4, body_x(b, hem, loose) - 6, hem - 8}, 10);
        break;
      case 1:  // stripes
        for (int i = 0; i < 4; ++i) {
          // With the hem 270 below the shoulders, the step is 50 and the stripes lie at 60, 110,
          // 160 and 210, clear of the hem.
          double y = b.shoulder_y + 60 + i * (hem - b.shoulder_y - 70) / 4, x = body_x(b, y, loose) - 4;
          out.push_back(blob({b.cx - (x - b.cx), y - 7, b.cx, y - 5, x, y - 7, x, y + 7, b.cx, y + 9, b.cx - (x - b.cx), y + 7}, kSoft));
        }
        break;
      case 2:  // emblem on the chest
        out.push_back(star(b.cx, b.shoulder_y + 90, 24 + kind % 4 * 3, 11, 5 + kind % 3, kSoft));
        out.push_back(ellipse(b.cx, b.shoulder_y + 92, 8, 8, kDeep));
        break;
      case 3:  // collar and tie
        out.push_back(polygon({b.cx, b.shoulder_y + 10, b.cx + 12, b.shoulder_y + 18, b.cx + 20, b.waist_y - 20, b.cx, b.waist_y,
                               b.cx - 20, b.waist_y - 20, b.cx - 12, b.shoulder_y + 18},
                              kSoft));
        both(out, polygon({b.cx + 2, b.shoulder_y + 6, b.cx + b.neck_w / 2 + 10, b.shoulder_y - 12, b.cx + b.neck_w / 2 + 16, b.shoulder_y + 24}, kMain));
        break;
      case 4:  // button placket
        out.push_back(rect(b.cx - 9, neck_y + 4, 18, hem - neck_y - 10, kSoft));
        for (int i = 0; i < 4; ++i) out.push_back(ellipse(b.cx, neck_y + 22 + i * (hem - neck_y - 40) / 4, 4, 4, kDeep));
        break;
      case 5:  // belt
        // body_x less b.cx is half the waist's width; a half of 60 gives a belt 124 wide, 2 past
        // the shirt on either side.
        out.push_back(round_rect(b.cx - (body_x(b, b.waist_y, loose) - b.cx) - 2, b.waist_y - 12, 2 * (body_x(b, b.waist_y, loose) - b.cx) + 4, 24, 6, kSoft));
        out.push_back(round_rect(b.cx - 14, b.waist_y - 14, 28, 28, 5, {kWhite, kInk, 3}));
        break;
      default:  // breastplate plates
        out.push_back(blob(sym({b.cx, b.shoulder_y + 20, b.cx + 50, b.shoulder_y + 24, body_x(b, b.shoulder_y + 90, loose) - 8, b.shoulder_y + 80,
                                b.waist_x, b.waist_y - 30, b.cx, b.waist_y - 10}),
                           kSoft));
        out.push_back(line({b.cx, b.shoulder_y + 24, b.cx, b.waist_y - 12}, kShade, 3));
        break;
    }
    // The same 0.5 limit as in sleeve, so cuffs appear just on sleeves that reach 0.93; they end
    // at 0.94, a little past the sleeve's edge.
    if (k.sleeve > 0.5) {  // cuffs
      both(out, blob(limb_outline(arm_of(b, b.arm_w), 0.84, 0.94, 7, 7), kSoft));
    }
  }
  return out;
}

namespace {

// Lower garment kinds: 0 trousers, 1 shorts, 2 skirt, 3 long skirt, 4 pleated skirt,
// 5 leggings, 6 wide trousers, 7 kilt, 8 gown; length from the hips (0) to the ankles (1);
// flare at the hem; second layer: 0 waistband, 1 pockets, 2 hem band, 3 stripes down the side.
struct LowerKind {
  int type;
  double length, flare;
  int detail;
};
const LowerKind kLowers[] = {
    {0, 1.0, 4, 1},  {1, 0.35, 8, 0}, {2, 0.45, 40, 2}, {3, 0.95, 70, 2}, {4, 0.5, 30, 3}, {5, 1.0, 0, 3},  {6, 1.0, 26, 0},
    {7, 0.55, 20, 3}, {8, 1.0, 110, 2}, {0, 0.7, 0, 1}, {2, 0.3, 24, 0}, {6, 0.6, 16, 2}, {3, 0.8, 50, 1},
};
constexpr int kLowerKinds = int(std::size(kLowers));

}  // namespace

Shapes draw_bottomwear(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  // Characters leaning to skirts start their table among the skirts.
  const int start = r.style.skirt > 0.6 ? 2 : r.style.skirt > 0.35 ? 7 : 0;
  // The start comes from the leaning to skirts, not from the cut: above 0.6, variant 1 opens on
  // the row 2 skirt and variant 12 wraps round to the trousers in row 0.
  const int kind = (pick(a.variant, kLowerKinds) + start) % kLowerKinds;
  const LowerKind k = kLowers[kind];
  const double grow = 6.0 * round_of(a.variant, kLowerKinds);
  const double top = b.waist_y - 6, hem = b.hip_y + (b.ankle_y - b.hip_y) * k.length;
  // Types 2, 3, 4, 7 and 8 hang as one piece; the others are built round each leg.
  const bool skirt = k.type >= 2 && k.type != 5 && k.type != 6;
  Shapes out;
  if (a.layer == 1) {
    if (skirt) {
      // Halfway down, the side already has 60% of the flare, so a skirt rounds out below the hips
      // instead of widening evenly.
      Pts half = {b.cx, top, b.waist_x + 6, top, b.hip_x + 8, b.hip_y, b.hip_x + 10 + (k.flare + grow) * 0.6, (b.hip_y + hem) / 2,
                  b.hip_x + 12 + k.flare + grow, hem, b.cx, hem + 6};
      // Pleated skirts and kilts keep straight edges and sharp corners.
      out.push_back(k.type == 4 || k.type == 7 ? polygon(sym(half), kMain) : blob(sym(half), kMain));
      if (k.type == 4 || k.type == 7)
        for (int i = -2; i <= 2; ++i) out.push_back(line({b.cx + i * 22, b.hip_y, b.cx + i * (22 + (k.flare + grow) / 4), hem}, kShade, 2.5f));
    } else {
      // leg_of starts 12 above the hips, hence the 12 in both terms. Full length would give 1, and
      // the cap holds it at 0.98.
      const double grow_leg = (k.type == 5 ? 1 : 7) + grow / 2, t1 = std::min((hem - b.hip_y + 12) / (b.ankle_y - b.hip_y + 12), 0.98);
      both(out, blob(limb_outline(leg_of(b, b.leg_w), 0, t1, grow_leg, grow_leg + k.flare / 2), kMain));
      // Laid over the tops of both legs, joining them into one garment.
      out.push_back(blob(sym({b.cx, top, b.waist_x + 6, top, b.hip_x + 8, b.hip_y, b.hip_x - 4, b.crotch_y - 4, b.cx, b.crotch_y + 4}), kMain));
      out.push_back(line({b.cx, b.hip_y - 10, b.cx, b.crotch_y}, kShade, 2.5f));
    }
  } else {
    // A band at the hem, so every cut keeps its own outline, and a top that covers the waist
    // still leaves the trim in view.
    if (k.detail != 2) {
      // For skirts this repeats the hem corner of layer 1 and must change with it, or the band
      // leaves the edge.
      const double hx = skirt ? b.hip_x + 12 + k.flare + grow : b.ankle_x + 8 + k.flare / 2;
      if (skirt) band(out, {b.cx - (hx - b.cx) + 8, hem - 6, b.cx, hem - 1, hx - 8, hem - 6}, 5);
      else both(out, taper(hx - 44 - k.flare, hem - 11, 14, hx + 4, hem - 11, 14, kSoft));
    }
    switch (k.detail) {
      case 0:  // waistband
        out.push_back(round_rect(b.cx - b.waist_x + b.cx - 8, top - 4, 2 * (b.waist_x - b.cx) + 16, 20, 6, kSoft));
        break;
      case 1:  // pockets
        both(out, blob({b.hip_x - 34, b.hip_y - 20, b.hip_x, b.hip_y - 22, b.hip_x - 2, b.hip_y + 16, b.hip_x - 30, b.hip_y + 18}, kSoft));
        out.push_back(round_rect(b.cx - b.waist_x + b.cx - 8, top - 4, 2 * (b.waist_x - b.cx) + 16, 14, 5, kSoft));
        break;
      case 2: {  // hem band
        double hx = skirt ? b.hip_x + 12 + k.flare + grow : b.ankle_x + 20;
        if (skirt) band(out, {b.cx - (hx - b.cx) + 6, hem - 10, b.cx, hem - 4, hx - 6, hem - 10}, 12);
        else both(out, taper(b.ankle_x - 30, hem - 14, 12, b.ankle_x + 24, hem - 14, 12, kSoft));
        break;
      }
      default:  // stripes down the sides
        if (skirt) both(out, taper(b.waist_x + 2, top + 14, 10, b.hip_x + 6 + k.flare + grow - 8, hem - 8, 14, kSoft));
        else both(out, taper(b.hip_x - 8, b.hip_y, 10, b.ankle_x + b.leg_w * 0.32, hem - 8, 8, kSoft, 2));
        break;
    }
  }
  return out;
}

namespace {

// Coat kinds: length (0 waist .. 1 knee), sleeves (0 none, 1 long, 2 wide), opening at the
// front, flare, and what the extra layers hold: 0 plain, 1 lapels, 2 fur trim, 3 epaulettes,
// 4 cape over the shoulders, 5 belt.
struct CoatKind {
  double length;
  int sleeves;
  double gap, flare;
  int style;
};
// Both cape rows have no sleeves, as the cape hangs over the arms.
const CoatKind kCoats[] = {
    {0.9, 1, 30, 16, 1}, {0.15, 1, 24, 4, 0}, {1.0, 0, 60, 70, 4}, {0.85, 1, 34, 10, 1}, {0.2, 0, 20, 0, 0}, {0.6, 1, 40, 8, 3},
    {0.0, 1, 40, 0, 0},  {0.95, 1, 30, 22, 5}, {0.45, 0, 0, 80, 4}, {0.6, 2, 44, 20, 0}, {0.7, 1, 30, 14, 2}, {0.3, 1, 28, 4, 3},
    {0.5, 2, 60, 30, 2}, {0.8, 0, 50, 40, 5}, {1.0, 2, 16, 40, 1},
};
constexpr int kCoatKinds = int(std::size(kCoats));

}  // namespace

Shapes draw_coat(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (pick(a.variant, kCoatKinds) + cut_start(r.style.cut)) % kCoatKinds;
  const CoatKind k = kCoats[kind];
  const double grow = 8.0 * round_of(a.variant, kCoatKinds);
  // Length 0 ends 10 below the waist and length 1 at 50 below the knee. Each further round adds 8,
  // up to the fixed lowest hem, while the flare goes on growing.
  const double hem = std::min(b.waist_y + 10 + (b.knee_y + 40 - b.waist_y) * k.length + grow, 820.0);
  const double gap = k.gap, fl = k.flare + grow;
  const double top = b.shoulder_y - 12;
  // One front panel (right side); the left panel mirrors it.
  Pts panel = {b.cx + b.neck_w / 2 + 4, top, b.shoulder_x + 10, b.shoulder_y + 2, b.shoulder_x + 8, b.shoulder_y + 70,
               std::max(b.waist_x + 16, b.shoulder_x - 10) + fl * 0.2, b.waist_y, b.hip_x + 22 + fl, hem, b.cx + gap, hem,
               b.cx + gap, b.waist_y - 10, b.cx + gap * 0.5 + 8, b.shoulder_y + 70};
  Shapes out;
  const bool cape = k.style == 4;
  if (a.layer == 1) {
    // Wide sleeves grow by 31 a side at the cuff, long ones by 11. They come before the front
    // panels, which then cover the shoulder seam.
    if (k.sleeves) sleeve(out, b, 1.0, k.sleeves == 2 ? 26 : 6, kMain);
    if (cape) {
      both(out, blob({b.cx + b.neck_w / 2, top, b.shoulder_x + 30, b.shoulder_y + 10, b.shoulder_x + 40 + fl * 0.4, (b.shoulder_y + hem) / 2,
                      b.shoulder_x + 30 + fl, hem, b.cx + gap + 10, hem - 20, b.cx + gap, b.shoulder_y + 60},
                     kMain));
    } else {
      both(out, blob(panel, kMain));
    }
  } else if (a.layer == 2) {
    // Lining, lapels or collar, by style.
    if (k.style == 1 || k.style == 5) {
      // The kind varies the lapel's width: kind 0 adds 24 and 30, kind 3 adds 36 and 42. The inner
      // lower corner follows the panel's front edge at gap * 0.5 + 8.
      both(out, polygon({b.cx + b.neck_w / 2 + 4, top + 2, b.cx + b.neck_w / 2 + 24 + 4 * (kind % 5), b.shoulder_y + 10, b.cx + gap * 0.5 + 30 + 4 * (kind % 4), b.shoulder_y + 70,
                         b.cx + gap * 0.5 + 8, b.shoulder_y + 74},
                        kSoft));
    } else if (k.style == 2) {
      both(out, blob({b.cx + b.neck_w / 2 - 2, top - 10, b.cx + b.neck_w / 2 + 40, top - 4, b.cx + b.neck_w / 2 + 44, top + 22, b.cx + gap * 0.5 + 10,
                      b.shoulder_y + 74, b.cx + gap * 0.5 - 4, b.shoulder_y + 40},
                     kSoft));
    } else if (cape) {
      out.push_back(blob(sym({b.cx, top - 14, b.cx + b.neck_w / 2 + 24, top - 10, b.shoulder_x + 20 + fl * 0.2, b.shoulder_y + 20 + fl * 0.3,
                              b.cx + 30, b.shoulder_y + 40 + fl * 0.3, b.cx, b.shoulder_y + 30 + fl * 0.3}),
                         kSoft));
    } else {
      // Inside of the front edge, seen where the panels open.
      both(out, polygon({b.cx + gap, b.shoulder_y + 76, b.cx + gap + 14, b.shoulder_y + 80, b.cx + gap + 14, hem - 2, b.cx + gap, hem - 2}, kSoft));
    }
  } else if (a.layer == 3) {
    // Cuffs and the hem's trim.
    if (k.sleeves) both(out, blob(limb_outline(arm_of(b, b.arm_w), 0.8, 0.93, 9 + (k.sleeves == 2) * 10, 10 + (k.sleeves == 2) * 24), kSoft));
    // The outer hem corner of the shape drawn in layer 1, which differs between cape and panel;
    // the trim below is measured from it.
    const double hx = cape ? b.shoulder_x + 30 + fl : b.hip_x + 22 + fl;
    if (k.style == 2) both(out, blob({b.cx + gap, hem - 14, hx, hem - 16, hx + 4, hem + 6, b.cx + gap, hem + 8}, kSoft));
    else both(out, taper(b.cx + gap + 4, hem - 8, 10, hx - 6, hem - 8, 10, kSoft));
    // The smallest gap among the coats with panels is 16, so with this table just the capes go
    // without buttons.
    if (!cape && gap > 10)
      for (int i = 0; i < 3; ++i) out.push_back(ellipse(b.cx + gap + 22, b.shoulder_y + 100 + i * 40, 5, 5, kSoft));
  } else {
    // Fourth layer: epaulettes, a belt or a brooch.
    if (k.style == 3) {
      both(out, round_rect(b.shoulder_x - 30, b.shoulder_y - 12, 52, 22, 8, kSoft));
      // Kind 5 gets 2 + 5 % 4 = 3 fringe lines and kind 11 gets 5, which still end about at the
      // epaulette's outer edge.
      for (int i = 0; i < 2 + kind % 4; ++i) both(out, line({b.shoulder_x - 24 + i * 12, b.shoulder_y + 10, b.shoulder_x - 24 + i * 12, b.shoulder_y + 30}, kDark, 3));
    }
    else if (k.style == 5 || hem > b.waist_y + 60)
      out.push_back(round_rect(b.cx - b.waist_x + b.cx - 22 - fl * 0.2, b.waist_y - 14 + 4 * (kind % 5), 2 * (b.waist_x - b.cx) + 44 + fl * 0.4, 16 + 2 * (kind % 3), 6, kSoft));
    else out.push_back(star(b.cx + gap + 30, b.shoulder_y + 40, 12 + kind % 3 * 2, 6, 5 + kind % 4, kSoft));
  }
  return out;
}

namespace {

// Shoe kinds: how far up the leg (0 shoe, 1 ankle, 2 calf, 3 knee), toe (0 round, 1 pointed,
// 2 square), heel height, sole, and the second layer: 0 sole, 1 laces, 2 cuff, 3 straps.
struct ShoeKind {
  // A toe of 3 marks the sandal, which has no closed upper.
  int up, toe;
  double heel, sole;
  int detail;
};
const ShoeKind kShoes[] = {
    {2, 0, 4, 8, 2}, {0, 0, 0, 12, 1}, {0, 3, 0, 6, 3},  {0, 1, 26, 4, 0}, {3, 0, 8, 8, 2},  {0, 0, 0, 4, 0}, {2, 2, 6, 10, 3},
    {1, 0, 6, 8, 1}, {0, 2, 4, 6, 0},  {1, 1, 18, 4, 3}, {0, 0, 0, 20, 0}, {3, 1, 20, 6, 1}, {1, 2, 4, 14, 2},
};
constexpr int kShoeKinds = int(std::size(kShoes));

}  // namespace

Shapes draw_shoe(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  const int kind = (pick(a.variant, kShoeKinds) + cut_start(r.style.cut)) % kShoeKinds;
  const ShoeKind k = kShoes[kind];
  const double ax = b.ankle_x, fy = b.foot_y, toe_x = ax + 40 + (k.toe == 1) * 12;
  // The y where the shoe begins; the shaft, cuff and straps all hang from it, so both layers must
  // agree on it.
  const double shaft_top = k.up == 0 ? b.ankle_y : k.up == 1 ? b.ankle_y - 40 : k.up == 2 ? (b.knee_y + b.ankle_y) / 2 : b.knee_y + 10;
  const double w = b.leg_w * 0.72 + 10 + 4 * round_of(a.variant, kShoeKinds);
  Shapes right;
  if (a.layer == 1) {
    if (k.up > 0) {
      // Position along the shin, 0 at the knee and 1 at the ankle. A calf boot gives 0.5, so its
      // top is 1.1 times w and narrows to 0.95 at the ankle.
      double t = (shaft_top - b.knee_y) / (b.ankle_y - b.knee_y);
      right.push_back(taper(b.knee_x + (ax - b.knee_x) * t, shaft_top, w * (1.2 - 0.2 * t), ax, b.ankle_y, w * 0.95, kMain));
    }
    if (k.toe == 3) {  // sandal: a sole and straps over the bare foot
      right.push_back(round_rect(ax - 22, fy - 8, 66, 10, 5, kMain));
    } else {
      Pts foot = {ax - 20, b.ankle_y - 12, ax + 14, b.ankle_y - 6, toe_x - 4, fy - 20 - (k.toe == 2) * 4, toe_x, fy - 4, ax - 22 - k.heel * 0.2, fy};
      right.push_back(k.toe == 2 ? polygon(foot, kMain) : blob(foot, kMain));
    }
    right.push_back(round_rect(ax - 24 - k.heel * 0.2, fy - 3, toe_x - ax + 28 + k.heel * 0.2, k.sole * 0.6 + 3, 3, kDeep));
    // Lower heels just lengthen the sole backwards; above 10 a separate heel reaches below foot_y,
    // by 7.8 for a heel of 26.
    if (k.heel > 10) right.push_back(polygon({ax - 22, fy - 6, ax - 8, fy - 6, ax - 12, fy + k.heel * 0.3, ax - 20, fy + k.heel * 0.3}, kDeep));
  } else {
    switch (k.detail) {
      case 0: right.push_back(round_rect(ax - 24, fy - k.sole * 0.5 - 2, toe_x - ax + 26, k.sole * 0.5 + 4, 3, kSoft)); break;
      case 1:
        // On boots the laces move up by 20, onto the shaft.
        for (int i = 0; i < 3; ++i) right.push_back(line({ax + 2 + i * 7, b.ankle_y - 4 + i * 8 - (k.up > 0) * 20, ax + 16 + i * 7, b.ankle_y - 8 + i * 8 - (k.up > 0) * 20}, kInk, 3));
        right.push_back(round_rect(ax - 24, fy - 8, toe_x - ax + 26, 10, 4, kSoft));
        break;
      case 2: right.push_back(round_rect(ax - w * 0.7, shaft_top - 8, w * 1.4 + 4, 20, 6, kSoft)); break;
      default:
        // Kind 2 has 2 + 2 % 3 = 4 straps. It has no shaft, so they step down by 26 / 4 = 6.5 and
        // forward by 14 each, from the ankle over the foot.
        for (int i = 0; i < 2 + kind % 3; ++i) right.push_back(round_rect(ax - 18 + i * 14, shaft_top - 10 + i * (b.ankle_y - shaft_top + 26) / (2 + kind % 3), 36, 10, 4, kSoft));
        break;
    }
  }
  // Everything above describes the right shoe; the left one comes from mirroring it here.
  return with_mirrors(right);
}

}  // namespace artgen::rig
