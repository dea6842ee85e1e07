#pragma once
#include <string_view>
#include <vector>

#include "../kit.h"
#include "style.h"

// The drawing vocabulary of the character rigs: figure geometry, symmetric shapes and the
// part drawers. Everything is drawn in rig units (600 x 900, figure centred on x 300).
namespace artgen::rig {

using Pts = std::vector<double>;  // x, y, x, y, ...
using Shapes = std::vector<Shape>;

inline constexpr double kCx = 300, kRigW = 600, kRigH = 900;

// Line work of the rigs: white and light greys under dark outlines, so a tint multiplies
// white into the exact colour and keeps the greys as shading.
inline const Style kMain{kWhite, kInk, 3};
inline const Style kSoft{kLight, kInk, 2.5f};
inline const Style kDeep{kMid, kInk, 2.5f};
inline const Style kThin{kWhite, kInk, 2};
inline const Style kInkFill{kInk, kInk, 1};
inline Style shade(uint32_t c = kLight) { return fill_only(c); }

// Where the body's landmarks are, from the character's row (the right-hand side; the left
// mirrors it).
struct Body {
  double cx, cy, rx, ry;          // head
  double chin_y, brow_y, eye_y, nose_y, mouth_y;
  double neck_w, neck_top, shoulder_y, shoulder_x;
  double waist_y, waist_x, hip_y, hip_x, crotch_y;
  double elbow_x, elbow_y, wrist_x, wrist_y;
  double knee_x, knee_y, ankle_x, ankle_y, foot_y;
  double arm_w, leg_w;
};
Body body_of(const CharacterStyle& s);
// A limb as a bent tube from its root through its joint to its end, with widths at each.
struct Limb {
  double ax, ay, bx, by, cx, cy, wa, wb, wc;
};
Limb arm_of(const Body& b, double width);  // the right arm
Limb leg_of(const Body& b, double width);  // the right leg
// The outline of the stretch from t0 to t1 (0 root, 0.5 joint, 1 end), widened by grow0 at
// t0 and grow1 at t1: sleeves, trouser legs and the limbs themselves.
Pts limb_outline(const Limb& l, double t0, double t1, double grow0 = 0, double grow1 = 0);
Shapes arm_shapes(const Body& b, double width, Style st);
Shapes leg_shapes(const Body& b, double width, Style st);

// One drawing request: the part family, the layer within the part, the variant (1-based), how
// many variants the slot has, the item number within the family (for families of separate
// items), the bonus group it belongs to, and the side for limbs.
struct SlotArt {
  std::string_view part;
  int layer = 1, variant = 1, variants = 1, item = 1;
  bool right = false;
  const BonusGroup* group = nullptr;
};

// What the whole rig has, so a drawer can leave room for parts drawn elsewhere.
struct RigInfo {
  const CharacterStyle& style;
  Body body;
  bool own_arms = false, own_legs = false;
  // The front hair lies below the full hairdo in the stacking order, so the hairdo leaves the
  // forehead open for it.
  bool fringe_under_hairdo = false;
  // The gloves lie below the skin, whose arms and hands would hide gloves of their size, so
  // they are drawn as a gauntlet and mitt well wider than the arm and hand.
  bool gloves_under_skin = false;
};

// Shapes helpers.
Pts mirror_pts(const Pts& xy);
// A closed outline symmetric about the centre line from its right half, listed top to bottom.
Pts sym(const Pts& right_half);
Pts arc(double cx, double cy, double rx, double ry, double deg0, double deg1, int n);
Pts join(std::initializer_list<Pts> parts);
Shape mirror(Shape s);
void both(Shapes& out, const Shape& s);  // s and its mirror image
// The right-hand shapes and their mirror images; a shape clear of the centre line shares one
// path with its mirror image (half the shapes to load and draw).
Shapes with_mirrors(const Shapes& right);
// A tapered stroke from (x0, y0) to (x1, y1), widths w0 and w1, bent sideways by `bend`.
Shape taper(double x0, double y0, double w0, double x1, double y1, double w1, Style st, double bend = 0);
Shape curve(const Pts& xy, uint32_t colour = kInk, float width = 3);  // open smooth line
// A band of colour along a line: an outlined ribbon that a tint colours like a fill.
void band(Shapes& out, const Pts& xy, double width);
Shape star(double cx, double cy, double r_out, double r_in, int points, Style st, double turn_deg = -90);
Shape moved(Shape s, double dx, double dy, double scale = 1, double ox = 0, double oy = 0);
// Variants past the end of a part's table of kinds repeat a kind at a larger size: scales the
// drawing about its own centre by 12% a round.
void grown(Shapes& shapes, int round);
// A pseudo-random number in [0, 1) fixed by its arguments, for jitter that never changes
// between builds.
double hash01(int a, int b, int c = 0);

// A furry character's fur for the nose slot: ears, neck and ruff, the face up to a brow line,
// cheek tufts and muzzle; and the fur of the forehead above that line, for the front hair.
Shapes face_fur(const RigInfo& r);
Shape forehead_fur(const RigInfo& r);

// Part drawers, one per family; each returns the drawing of one slot frame.
Shapes draw_skin(const RigInfo& r, const SlotArt& a);
Shapes draw_nose(const RigInfo& r, const SlotArt& a);
Shapes draw_mouth(const RigInfo& r, const SlotArt& a);
Shapes draw_eyebrow(const RigInfo& r, const SlotArt& a);
Shapes draw_eye(const RigInfo& r, const SlotArt& a);
Shapes draw_extra(const RigInfo& r, const SlotArt& a);
Shapes draw_ears(const RigInfo& r, const SlotArt& a);
Shapes draw_piercing(const RigInfo& r, const SlotArt& a);
Shapes draw_tattoo(const RigInfo& r, const SlotArt& a);
Shapes draw_hairfront(const RigInfo& r, const SlotArt& a);
Shapes draw_hairback(const RigInfo& r, const SlotArt& a);
Shapes draw_hairstrand(const RigInfo& r, const SlotArt& a);
Shapes draw_hairtail(const RigInfo& r, const SlotArt& a);
Shapes draw_hairfull(const RigInfo& r, const SlotArt& a);
Shapes draw_torso(const RigInfo& r, const SlotArt& a);
Shapes draw_bottomwear(const RigInfo& r, const SlotArt& a);
Shapes draw_coat(const RigInfo& r, const SlotArt& a);
Shapes draw_shoe(const RigInfo& r, const SlotArt& a);
Shapes draw_arm(const RigInfo& r, const SlotArt& a);
Shapes draw_leg(const RigInfo& r, const SlotArt& a);
Shapes draw_bonus(const RigInfo& r, const SlotArt& a);
Shapes draw_effect(const RigInfo& r, const SlotArt& a);
Shapes draw_background(const RigInfo& r, const SlotArt& a);
Shapes draw_bgcolour(const RigInfo& r, const SlotArt& a);
Shapes draw_overlay(const RigInfo& r, const SlotArt& a);
Shapes draw_watermark(const RigInfo& r, const SlotArt& a);
Shapes draw_generic(const RigInfo& r, const SlotArt& a);
// The piece a depth partner draws (see PartnerArt).
Shapes draw_partner(const RigInfo& r, Accent kind);

// The drawer of a part family; unknown families get the generic one.
using Drawer = Shapes (*)(const RigInfo&, const SlotArt&);
Drawer drawer_for(std::string_view part);

// Rounds coordinates (a smaller file) and keeps every point inside the rig's rectangle.
void finish_shapes(Shapes& shapes);

}  // namespace artgen::rig

namespace panels { struct Character; }

namespace artgen::rig {
// Draws one character's rig and its slot symbols from the character's slot list.
void build_rig(Art& art, const panels::Character& c);
}  // namespace artgen::rig
