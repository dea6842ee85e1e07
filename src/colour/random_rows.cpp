/*
 * Maps each colour target code to the hidden pickers that the two random-colour buttons ask, one
 * per colour layer.
 */
#include "colour/panel_tables.h"

namespace colour {

// Codes are unique, and the lookup stops at the first match. A code without a row, such as 23,
// asks no picker.
const std::vector<RandomRow>& random_rows() {
  // An empty second name marks a code with one layer. These are the same codes whose target
  // buttons show the second-grid cover, such as 16 to 18, so the two tables have to change
  // together.
  static const std::vector<RandomRow> rows = {
      // code, Randomcolor1 asks, Randomcolor2 asks
      {1, "Skin1colors", ""},
      {2, "Mouthcolors", ""},
      {3, "Eye2colors", "Eye3colors"},
      {4, "Eyebrowcolors", ""},
      {5, "Hairfront1colors", "Hairfront2colors"},
      {6, "Hairback1colors", "Hairback2colors"},
      {7, "Hairstrand1colors", "Hairstrand2colors"},
      {8, "Torso1colors", "Torso2colors"},
      {9, "Bottomwear1colors", "Bottomwear2colors"},
      {10, "Coat1colors", "Coat2colors"},
      {11, "Shoe1colors", "Shoe2colors"},
      {12, "Bonusitem11colors", "Bonusitem22colors"},
      {13, "Bonusitem3colors", "Bonusitem4colors"},
      {14, "Bonusitem7colors", "Bonusitem8colors"},
      {15, "Effectcolors", "Background2colors"},
      {16, "Background3part1colors", ""},
      {17, "Background3part2colors", ""},
      {18, "Background3part3colors", ""},
      {19, "Hairtail1colors", "Hairtail2colors"},
      {20, "Bonusitem5colors", "Bonusitem6colors"},
      {21, "Limb1colors", "Limb2colors"},
      {22, "Bonusitem9colors", "Bonusitem10colors"},
      {53, "Background3part4colors", ""},
      {54, "Background3part5colors", ""},
      {55, "Background3part6colors", ""},
      {56, "Background3part7colors", ""},
      {57, "Background3part8colors", ""},
      {58, "Background3part9colors", ""},
      {59, "Hairfull1colors", "Hairfull2colors"},
      {60, "Patreon1colors", "Patreon2colors"},
      {61, "Patreon3colors", "Patreon4colors"},
  };
  return rows;
}

}  // namespace colour
