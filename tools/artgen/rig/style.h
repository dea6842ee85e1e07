#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// How one character is drawn: proportions, face, hair and clothing tendencies. Each character
// has its own row; the part drawers read a row and never compare characters.
namespace artgen::rig {

enum class Face { Round, Oval, Heart, Square };
enum class Ears { Human, Pointed, Cat };
// The clothing cut the character's garments lean to.
enum class Cut { Armour, Gown, Tailored, Practical, Playful, Stealth };
// What a bonus item group holds, in the order of the character's groups.
enum class Bonus { Helmet, Hat, Crown, Weapon, Staff, Blade, Shield, Gloves, Necklace, Earrings, Wings, Bag, Gadget, Mask, Belt };

// A bonus item group: the slots named stem+first .. stem+last are its layers, in order.
struct BonusGroup {
  std::string_view stem;
  int first, last;
  Bonus kind;
};

// A small fixed-colour piece a depth partner draws where its part lies, so that a swap of the part
// with its partner shows: the part goes over the piece or under it.
enum class Accent { Bracelets, Earpieces, Anklets, WristStrap };
struct PartnerArt {
  std::string_view stem;  // the partner's name without the character word and its number
  int number;
  Accent kind;
};

struct CharacterStyle {
  std::string_view word;
  // Head: centre, half width and half height; the face shape and the ears.
  double head_cy, head_rx, head_ry;
  Face face;
  Ears ears;
  // Eyes: half distance between them, height below the head centre, size factor.
  double eye_dx, eye_dy, eye_size;
  // Body, in rig units (the rig is 600 x 900, the figure centred on x 300).
  double neck_w, shoulder_y, shoulder_w, waist_y, waist_w, hip_y, hip_w, ankle_y, arm_w, leg_w;
  // Hair: 0 short .. 1 long; volume around the head; 0 smooth .. 1 spiky; the cut of front
  // and back hair that the character's first variant shows.
  double hair_len, hair_volume, hair_spike;
  int front_cut, back_cut;
  // Where the character's faces start in the tables of eyes, brows, noses and mouths, and
  // its scenes in the table of background pictures.
  int face_start, scene_start;
  Cut cut;
  double skirt;  // 0 trousers .. 1 skirts and gowns, for the lower garments
  // A furry character's bodysuit tone (0: not furry). No swatch reaches its skin clip, so that
  // clip draws only the suit, which keeps this tone; the nose slot, which the skin colour
  // reaches, carries the fur of the face, ears and neck, and the front hair covers the forehead.
  uint32_t suit;
  std::vector<BonusGroup> bonus;
  // Depth partners that draw a piece of their own; all others only hold a place in the stack.
  std::vector<PartnerArt> partners = {};
};

const CharacterStyle& style_of(std::string_view word);

}  // namespace artgen::rig
