/*
 * Builds the shapes drawn around the figure and picks the drawer for a part family by its name. A
 * caller gets a function from drawer_for and runs it with the rig and the slot; the drawers for
 * effects, backgrounds and overlays turn the slot's numbers into a scene index and list its shapes
 * back to front, so the order of the pushes matters. Scattered places and sizes come from hash01
 * with fixed seeds, not from a running random state, so drawing one slot neither depends on nor
 * disturbs another.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "draw.h"

// What surrounds the figure: effects, background pictures and items, the background colour,
// the watermark, and the drawing for a part family this generator does not know.
namespace artgen::rig {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A spot away from the middle of the figure, fixed by its seeds.
std::pair<double, double> spot(int a, int b) {
  // The last hash argument keeps the draws apart: 1 for x, 2 for y. Callers that also hash a size
  // with the same two seeds pass 3, 4 or 5, so the size does not simply follow the position.
  double x = 30 + 540 * hash01(a, b, 1), y = 40 + 800 * hash01(a, b, 2);
  // Below y 90 the strip between x 170 and 430 belongs to the figure, and a spot there moves 130
  // outward, half the strip's width, which always clears it: 200 becomes 70, 300 becomes 430.
  // Spots higher up stay where they fall, even over the middle.
  if (x > 170 && x < 430 && y > 90) x = x < 300 ? x - 130 : x + 130;
  return {x, y};
}

// s is half the width. The points start at the notch and run down the right side to the tip and
// back up the left; y grows downward. At (100, 100) with s 20 the notch is at y 94, the lobes at
// 84 and the tip at 120.
Shape heart(double x, double y, double s, Style st) {
  return blob({x, y - s * 0.3, x + s * 0.5, y - s * 0.8, x + s, y - s * 0.2, x, y + s, x - s, y - s * 0.2, x - s * 0.5, y - s * 0.8}, st);
}

}  // namespace

Shapes draw_effect(const RigInfo& r, const SlotArt& a) {
  const Body& b = r.body;
  // Variants count from 1, so 1 gives sparkles, 12 gives smoke and 13 sparkles again. The seed
  // keeps the whole variant, so 13 scatters its sparkles by other hashes than 1. Aura, magic
  // circle, lightning and orbit take nothing from the seed and repeat unchanged. Variant 0 would
  // leave a remainder of -1 and land in the default case.
  const int kind = (a.variant - 1) % 12, seed = a.variant;
  Shapes out;
  switch (kind) {
    case 0:  // sparkles
      for (int i = 0; i < 9; ++i) {
        auto [x, y] = spot(seed, i);
        // Inside this loop r is the star's radius and hides the rig parameter, so read body values
        // through b here.
        const double r = 16 + 10 * hash01(seed, i, 3);
        out.push_back(star(x, y, r, r * 0.42, 4, kMain));
      }
      break;
    case 1:  // aura round the figure
      for (int k = 0; k < 2; ++k) {
        Pts ring = arc(kCx, 470, 250 - k * 20, 420 - k * 20, 0, 360, 24);
        // The white stroke goes over a wider ink stroke on the same path, and the ink left showing
        // is the outline: widths 14 and 9, then 10 and 5, both leave 2.5 on each side.
        out.push_back(curve(ring, kInk, 14 - k * 4.f));
        out.push_back(curve(ring, kWhite, 9 - k * 4.f));
      }
      break;
    case 2:  // flames at the feet
      for (int i = 0; i < 7; ++i) {
        // Seven flames stand 80 apart from x 60 to 540, each 72 wide at the base. The inner tongue
        // reaches 0.6 of the height and must be pushed second to show.
        double x = 60 + i * 80, h = 90 + 50 * hash01(seed, i);
        out.push_back(blob({x - 36, 890, x - 20, 890 - h * 0.5, x + 4, 890 - h, x + 10, 890 - h * 0.5, x + 36, 890}, kMain));
        out.push_back(blob({x - 16, 890, x - 6, 890 - h * 0.4, x + 4, 890 - h * 0.6, x + 16, 890}, kSoft));
      }
      break;
    case 3:  // magic circle on the ground
      out.push_back(ellipse(kCx, b.foot_y - 4, 240, 40, outline(kInk, 5)));
      out.push_back(ellipse(kCx, b.foot_y - 4, 200, 30, outline(kShade, 4)));
      for (int i = 0; i < 6; ++i) {
        double t = i * kPi / 3;
        // The radii 220 and 35 lie halfway between the two rings (240 and 200, 40 and 30), so the
        // stars sit in the band between them. Change them together with the rings.
        out.push_back(star(kCx + 220 * std::cos(t), b.foot_y - 4 + 35 * std::sin(t), 14, 6, 5, kMain));
      }
      break;
    case 4:  // bubbles
      for (int i = 0; i < 10; ++i) {
        auto [x, y] = spot(seed, i);
        double rr = 12 + 22 * hash01(seed, i, 4);
        out.push_back(ellipse(x, y, rr, rr, outline(kInk, 2.5f)));
        out.push_back(ellipse(x - rr * 0.4, y - rr * 0.4, rr * 0.25, rr * 0.2, kMain));
      }
      break;
    case 5:  // hearts
      for (int i = 0; i < 8; ++i) { auto [x, y] = spot(seed, i); out.push_back(heart(x, y, 16 + 10 * hash01(seed, i, 5), kMain)); }
      break;
    case 6:  // lightning at both sides
      for (int side = 0; side < 2; ++side) {
        Shape bolt = polygon({70, 60, 130, 60, 100, 220, 150, 220, 60, 460, 84, 270, 40, 270}, kMain);
        // Only the left side is written out; the second pass pushes its mirror image. The castle
        // towers, banners, pillars and torches work the same way.
        out.push_back(side ? mirror(bolt) : bolt);
      }
      break;
    case 7:  // falling leaves
      for (int i = 0; i < 9; ++i) {
        auto [x, y] = spot(seed, i);
        out.push_back(blob({x - 16, y, x, y - 10, x + 16, y, x, y + 10}, kMain));
        out.push_back(line({x - 14, y, x + 14, y}, kShade, 2));
      }
      break;
    case 8:  // snowflakes
      for (int i = 0; i < 10; ++i) {
        auto [x, y] = spot(seed, i);
        out.push_back(star(x, y, 16, 6, 6, kMain));
      }
      break;
    case 9:  // music notes
      for (int i = 0; i < 7; ++i) {
        auto [x, y] = spot(seed, i);
        out.push_back(ellipse(x, y, 11, 8, kMain));
        out.push_back(line({x + 10, y, x + 10, y - 36, x + 24, y - 28}, kInk, 3));
      }
      break;
    case 10:  // orbit of stars
      // The orbit's centre is 10 above the top of the head, so it follows each character's head
      // size. The stars below repeat this centre and the radii 150 and 30 to stay on the line.
      out.push_back(ellipse(kCx, b.cy - b.ry - 10, 150, 30, outline(kShade, 3)));
      for (int i = 0; i < 5; ++i) {
        double t = i * 2 * kPi / 5;
        out.push_back(star(kCx + 150 * std::cos(t), b.cy - b.ry - 10 + 30 * std::sin(t), 16, 7, 5, kMain));
      }
      break;
    default:  // smoke puffs
      for (int i = 0; i < 8; ++i) {
        // Puffs are 88 wide and 74 apart, so neighbours overlap in x and form a bank.
        double x = 40 + i * 74, y = 870 - 40 * hash01(seed, i);
        out.push_back(ellipse(x, y, 44, 30, kSoft));
      }
      break;
  }
  return out;
}

Shapes draw_background(const RigInfo& r, const SlotArt& a) {
  // scene_start shifts where a character's scenes begin: with 3, variant 1 is the city and variant
  // 5 wraps round to the hills. Seven variants in a row show all seven scenes. The rig and slot
  // decide nothing else here, so a scene looks the same for every character.
  const int kind = (a.variant - 1 + r.style.scene_start) % 7;
  Shapes out;
  // Height of the ground line for the scenes that stand on it; the hills and the room set their
  // own levels.
  const double ground = 780;
  switch (kind) {
    case 0:  // rolling hills under a sun
      out.push_back(ellipse(470, 150, 60, 60, kSoft));
      out.push_back(blob({0, 640, 160, 560, 330, 640, 480, 580, 600, 620, 600, 900, 0, 900}, kSoft));
      out.push_back(blob({0, 740, 200, 690, 420, 740, 600, 700, 600, 900, 0, 900}, kDeep));
      break;
    case 1:  // castle
      out.push_back(rect(60, 420, 480, ground - 420, kSoft));
      // Battlements reach down to y 424, 4 past the top of the wall, so no gap shows between them.
      for (int i = 0; i < 8; ++i) out.push_back(rect(60 + i * 60, 400, 30, 24, kSoft));
      for (int side = 0; side < 2; ++side) {
        Shape tower = rect(40, 300, 110, ground - 300, kLight == 0 ? kSoft : kSoft);
        Shape roof = polygon({30, 300, 95, 190, 160, 300}, kDeep);
        out.push_back(side ? mirror(tower) : tower);
        out.push_back(side ? mirror(roof) : roof);
      }
      out.push_back(blob({250, ground, 250, 620, 300, 580, 350, 620, 350, ground}, kDeep));
      out.push_back(rect(0, ground, 600, 900 - ground, kDeep));
      break;
    case 2:  // forest
      for (int i = 0; i < 6; ++i) {
        double x = 40 + i * 104, h = 300 + 120 * hash01(7, i);
        out.push_back(rect(x - 10, ground - 80, 20, 80, kDeep));
        // The crown starts 10 below the top of the trunk and is pushed after it, which hides the
        // joint.
        out.push_back(polygon({x - 60, ground - 70, x, ground - 70 - h, x + 60, ground - 70}, kSoft));
      }
      out.push_back(rect(0, ground, 600, 900 - ground, kDeep));
      break;
    case 3:  // city skyline
      for (int i = 0; i < 8; ++i) {
        double w = 70, h = 200 + 260 * hash01(11, i), x = i * 76 - 6;
        out.push_back(rect(x, ground - h, w, h, kSoft));
        // Rounding down the number of windows keeps the lowest one at least 20 above the ground: a
        // height of 240 gives four, the last from 200 to 220 below the roof.
        for (int k = 0; k < int(h / 60); ++k) out.push_back(rect(x + 16, ground - h + 20 + k * 60, 14, 20, kDeep));
      }
      out.push_back(rect(0, ground, 600, 900 - ground, kDeep));
      break;
    case 4:  // a room with a window
      out.push_back(rect(0, 700, 600, 200, kSoft));
      out.push_back(round_rect(60, 120, 160, 220, 6, kMain));
      out.push_back(line({140, 120, 140, 340}, kInk, 4));
      out.push_back(line({60, 230, 220, 230}, kInk, 4));
      out.push_back(rect(400, 260, 160, 440, kSoft));
      break;
    case 5:  // mountains
      out.push_back(polygon({-10, ground, 160, 300, 300, ground}, kSoft));
      out.push_back(polygon({180, ground, 400, 220, 610, ground}, kSoft));
      out.push_back(polygon({340, 320, 400, 220, 460, 320, 430, 300, 400, 330, 370, 300}, kMain));
      out.push_back(rect(0, ground, 600, 900 - ground, kDeep));
      break;
    default:  // seaside
      out.push_back(ellipse(120, 160, 50, 50, kSoft));
      out.push_back(rect(0, 560, 600, 220, kSoft));
      // The .0 makes these values doubles; a computed int inside the braces would be a narrowing
      // error. The five waves lie between y 590 and 760, within the sea's 560 to 780.
      for (int i = 0; i < 5; ++i) out.push_back(curve({0, 600.0 + i * 40, 150, 590.0 + i * 40, 300, 600.0 + i * 40, 450, 590.0 + i * 40, 600, 600.0 + i * 40}, kShade, 3));
      out.push_back(rect(0, ground, 600, 900 - ground, kMain));
      break;
  }
  return out;
}

// Ignores the slot, so every item and variant gets the same sheet. It takes its size from kRigW
// and kRigH, while the scenes above write 600 and 900 out.
Shapes draw_bgcolour(const RigInfo&, const SlotArt&) { return {rect(0, 0, kRigW, kRigH, fill_only(kWhite))}; }

Shapes draw_overlay(const RigInfo& r, const SlotArt& a) {
  // Numbers the variants of all items in one run, so that items follow on from each other: with 4
  // variants each, item 2 variant 3 is 4 + 3 - 1 = 6, the birds, and item 4 starts again at the
  // sun. The max keeps a count of 0 from giving every item the same start.
  const int kind = ((a.item - 1) * std::max(a.variants, 1) + a.variant - 1) % 12;
  Shapes out;
  switch (kind) {
    case 0: out.push_back(star(90, 110, 50, 36, 12, kMain)); out.push_back(ellipse(90, 110, 32, 32, kSoft)); break;  // sun
    case 1:  // moon and stars
      out.push_back(blob({500, 60, 540, 100, 530, 160, 480, 180, 510, 130, 500, 90}, kMain));
      for (int i = 0; i < 4; ++i) out.push_back(star(380 + i * 50, 60 + 30 * (i % 2), 10, 4, 5, kMain));
      break;
    case 2:  // clouds
      for (int i = 0; i < 2; ++i) {
        double x = 110 + i * 360, y = 90 + i * 60;
        out.push_back(blob({x - 70, y + 20, x - 50, y - 20, x, y - 40, x + 50, y - 24, x + 74, y + 20}, kMain));
      }
      break;
    case 3:  // banners
      for (int side = 0; side < 2; ++side) {
        Shape flag = polygon({40, 100, 120, 100, 120, 360, 80, 320, 40, 360}, kMain);
        out.push_back(side ? mirror(flag) : flag);
      }
      break;
    case 4:  // pillars
      for (int side = 0; side < 2; ++side) {
        Shape p = rect(20, 120, 60, 700, kMain), cap = rect(10, 100, 80, 26, kSoft);
        out.push_back(side ? mirror(p) : p);
        out.push_back(side ? mirror(cap) : cap);
      }
      break;
    case 5:  // grass along the bottom
      for (int i = 0; i < 12; ++i) out.push_back(polygon({i * 52.0, 900, i * 52.0 + 20, 830 - 30 * hash01(3, i), i * 52.0 + 40, 900}, kSoft));
      break;
    case 6:  // birds
      for (int i = 0; i < 4; ++i) {
        const double x = 350.0 + i * 56, y = 200.0 - i * 22;
        out.push_back(blob({x, y, x + 14, y - 16, x + 26, y - 6, x + 38, y - 16, x + 52, y, x + 26, y + 8}, kMain));
      }
      break;
    case 7:  // tree at the side
      out.push_back(rect(40, 420, 40, 420, kDeep));
      out.push_back(blob({-10, 420, 20, 260, 100, 220, 170, 300, 150, 440, 60, 470}, kMain));
      break;
    case 8:  // fence
      for (int i = 0; i < 10; ++i) out.push_back(polygon({i * 62.0 + 6, 860, i * 62.0 + 6, 720, i * 62.0 + 22, 700, i * 62.0 + 38, 720, i * 62.0 + 38, 860}, kMain));
      // Pushed after the pickets so that the rail runs across their front.
      out.push_back(rect(0, 760, 600, 18, kSoft));
      break;
    case 9:  // torches on the walls
      for (int side = 0; side < 2; ++side) {
        Shape stick = rect(60, 300, 16, 90, kDeep), flame = blob({52, 300, 68, 240, 84, 300}, kMain);
        out.push_back(side ? mirror(stick) : stick);
        out.push_back(side ? mirror(flame) : flame);
      }
      break;
    case 10:  // flowers
      for (int i = 0; i < 6; ++i) {
        double x = 40 + i * 104, y = 830 + 20 * hash01(5, i);
        // The stem comes first, so the bloom covers its upper end.
        out.push_back(line({x, y, x, 900}, kDark, 3));
        out.push_back(star(x, y, 20, 10, 5, kMain));
        out.push_back(ellipse(x, y, 7, 7, kSoft));
      }
      break;
    default:  // rocks
      out.push_back(blob({20, 900, 40, 820, 120, 800, 170, 900}, kSoft));
      out.push_back(blob({430, 900, 470, 840, 560, 830, 590, 900}, kSoft));
      break;
  }
  return out;
}

Shapes draw_watermark(const RigInfo&, const SlotArt&) {
  // Dark plate, light lettering: readable on any background colour.
  // The plate is wider than the lettering, so the mark's measured size holds all it draws.
  return {round_rect(8, 836, 208, 54, 14, {0xcc222222, kWhite, 2}), star(34, 863, 13, 5, 4, fill_only(kWhite)),
          text("Heroloom", 54, 873, 26, kWhite, -1, true)};
}

Shapes draw_generic(const RigInfo&, const SlotArt& a) {
  // A badge: a star with one more point per variant, its place fixed by the family and item.
  int seed = 0;
  // The order of letters counts: "ab" gives 97 * 31 + 98 = 3105 and "ba" 3135.
  for (char c : a.part) seed = seed * 31 + c;
  const double x = 60 + 480 * hash01(seed, a.item), y = 60 + 780 * hash01(seed, a.item, 7);
  // The points run from 4 to 9 and then wrap, and the layer counts as well as the variant: on
  // layer 0, variant 1 has 5 points, variant 5 has 9 and variant 6 has 4.
  return {ellipse(x, y, 34, 34, {kWhite, kInk, 3}), star(x, y, 26, 11, 4 + (a.variant + a.layer) % 6, kSoft)};
}

// Never returns an empty drawer: a name without a row gets the badge. A new family therefore needs
// a row here, or its own drawer is not reached and nothing reports it.
Drawer drawer_for(std::string_view part) {
  static const std::pair<std::string_view, Drawer> kDrawers[] = {
      {"skin", draw_skin},           {"nose", draw_nose},         {"mouth", draw_mouth},       {"extra", draw_extra},
      {"eyebrow", draw_eyebrow},     {"eye", draw_eye},           {"hairfront", draw_hairfront}, {"hairback", draw_hairback},
      {"hairstrand", draw_hairstrand}, {"hairtail", draw_hairtail}, {"hairfull", draw_hairfull}, {"ears", draw_ears},
      {"torso", draw_torso},         {"bottomwear", draw_bottomwear}, {"coat", draw_coat},     {"shoe", draw_shoe},
      {"bonus", draw_bonus},         {"effect", draw_effect},     {"background", draw_background}, {"bgcolour", draw_bgcolour},
      {"overlay", draw_overlay},     {"arm", draw_arm},           {"leg", draw_leg},           {"piercing", draw_piercing},
      {"tattoo", draw_tattoo},       {"watermark", draw_watermark},
  };
  // Whole names are compared, case included, so "eye" cannot catch "eyebrow" and the order of the
  // rows is free.
  for (const auto& [name, fn] : kDrawers)
    if (name == part) return fn;
  return draw_generic;
}

}  // namespace artgen::rig
