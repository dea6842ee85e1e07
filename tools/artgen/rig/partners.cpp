#include "draw.h"

// What a depth partner draws. A partner is never coloured, so its piece keeps tones of its own,
// and it lies where its part lies: before a swap on one side of the part, after it on the other.
namespace artgen::rig {

namespace {

inline constexpr uint32_t kGold = 0xffd2a640, kGoldLight = 0xfff0d890, kLeather = 0xff5a4636;

}  // namespace

Shapes draw_partner(const RigInfo& r, Accent kind) {
  const Body& b = r.body;
  Shapes right;
  switch (kind) {
    case Accent::Bracelets: {  // round the wrist, where every glove reaches
      const Limb arm = arm_of(b, b.arm_w);
      right.push_back(blob(limb_outline(arm, 0.87, 0.97, 5, 5), {kGold, kInk, 2.5f}));
      right.push_back(curve(limb_outline(arm, 0.915, 0.915, 3, 3), kGoldLight, 3));
      break;
    }
    case Accent::Earpieces: {  // on the ears, which the locks of hair at the sides pass over
      const double x = b.cx + b.rx + 2, y = b.eye_y + 8;
      right.push_back(ellipse(x, y, 13, 17, {kDark, kInk, 2.5f}));
      right.push_back(ellipse(x, y - 2, 5, 6, shade(kShade)));
      break;
    }
    case Accent::Anklets: {  // round the ankle, just inside the top of a shoe
      const Limb leg = leg_of(b, b.leg_w);
      right.push_back(blob(limb_outline(leg, 0.955, 0.995, 4, 4), {kDark, kInk, 2.5f}));
      right.push_back(ellipse(b.ankle_x + b.leg_w * 0.3, b.ankle_y + 4, 5, 5, {kGold, kInk, 2}));
      break;
    }
    case Accent::WristStrap: {  // wound over the hand that holds a weapon: the right one only
      right.push_back(round_rect(b.wrist_x - 17, b.wrist_y - 4, 38, 22, 5, {kLeather, kInk, 2.5f}));
      right.push_back(line({b.wrist_x - 12, b.wrist_y + 7, b.wrist_x + 16, b.wrist_y + 7}, kInk, 2));
      return right;
    }
  }
  return with_mirrors(right);
}

}  // namespace artgen::rig
