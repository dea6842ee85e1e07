#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "style.h"

namespace artgen::rig {

namespace {

using B = Bonus;
using A = Accent;

// One row per character. Units are rig units; see CharacterStyle for the columns.
const std::vector<CharacterStyle> kStyles = {
    // word      head cy  rx   ry   face          ears         eye dx dy  size  neck sh.y sh.w waist.y waist.w hip.y hip.w ankle arm  leg  hair len vol  spike front back face scene cut             skirt suit        bonus groups (name stem, first and last number, what they hold); then the depth partners that draw
    {"Warrior",  200,     92,  108, Face::Square, Ears::Human,  40,  12, 0.95, 46,  345, 232, 500,   152,    565,  170,  835,  44,  58,  0.30,    1.05, 0.65, 2, 12, 0, 0, Cut::Armour,    0.20, 0,          {{"Bonusitem", 1, 2, B::Helmet}, {"Bonusitem", 3, 4, B::Weapon}, {"Bonusitem", 5, 6, B::Shield}, {"Bonusitem", 7, 8, B::Gloves}}},
    {"Empress",  205,     88,  106, Face::Heart,  Ears::Human,  40,  12, 1.10, 34,  352, 168, 490,   104,    560,  160,  840,  30,  44,  0.90,    1.15, 0.10, 3, 4, 1, 1, Cut::Gown,      0.90, 0,          {{"Bonusitem", 1, 2, B::Necklace}, {"Bonusitem", 3, 4, B::Gloves}, {"Patreon", 1, 4, B::Wings}, {"Patreon", 5, 6, B::Crown}},
     {{"Bonusitem", 33, A::Bracelets}}},
    {"Noble",    200,     90,  110, Face::Oval,   Ears::Human,  38,  10, 1.00, 40,  348, 196, 500,   126,    565,  150,  840,  36,  50,  0.55,    1.10, 0.30, 1, 7, 5, 4, Cut::Tailored,  0.40, 0,          {{"Bonusitem", 1, 2, B::Hat}, {"Bonusitem", 3, 4, B::Earrings}, {"Bonusitem", 5, 6, B::Necklace}, {"Bonusitem", 7, 9, B::Staff}, {"Bonusitem", 10, 11, B::Gloves}}},
    {"Science",  198,     96,  110, Face::Round,  Ears::Human,  42,  14, 1.05, 40,  350, 186, 505,   130,    565,  150,  838,  36,  50,  0.40,    1.20, 0.45, 4, 5, 2, 3, Cut::Practical, 0.30, 0,          {{"Bonusitem", 1, 2, B::Hat}, {"Bonusitem", 3, 4, B::Gadget}, {"Bonusitem", 5, 6, B::Bag}},
     {{"Hairstrand", 11, A::Earpieces}}},
    {"Cat",      210,     98,  104, Face::Round,  Ears::Cat,    44,  14, 1.20, 36,  358, 170, 500,   110,    560,  150,  835,  34,  48,  0.60,    1.15, 0.50, 8, 2, 3, 2, Cut::Playful,   0.60, 0xff3a3d4a, {{"Bonusitem", 1, 2, B::Hat}, {"Bonusitem", 3, 4, B::Weapon}, {"Bonusitem", 5, 6, B::Blade}},
     {{"Shoe", 11, A::Anklets}, {"Bonusitem", 55, A::WristStrap}}},
    {"Assassin", 198,     86,  108, Face::Oval,   Ears::Pointed, 38, 12, 0.90, 40,  350, 200, 500,   120,    562,  145,  840,  38,  52,  0.50,    1.00, 0.70, 5, 0, 4, 5, Cut::Stealth,   0.15, 0,          {{"Bonusitem", 1, 2, B::Mask}, {"Bonusitem", 3, 4, B::Blade}, {"Bonusitem", 5, 6, B::Weapon}},
     {{"Bonusitem", 55, A::WristStrap}}},
};

}  // namespace

const CharacterStyle& style_of(std::string_view word) {
  for (const auto& s : kStyles)
    if (s.word == word) return s;
  std::fprintf(stderr, "artgen: no drawing style for character %s\n", std::string(word).c_str());
  std::exit(2);
}

}  // namespace artgen::rig
