/*
 * Holds the Cat character's wording for the items panels: thirteen page titles and the button
 * labels, built on the first call and handed out by reference. table_of picks the table by its
 * word, page_title reads the pages by position, and row_for searches the buttons, first by the
 * name left after the character word and then by its stem. No back rows are given, so
 * strip_back_label finds nothing here.
 */
#include "labels.h"

namespace labels {

// clang-format off
const Table& cat() {
  // The word is cut from a button's name only once, so CatCat2random1 still finds the key
  // Cat2random1. Blankbackground is a stem here: CatBlankbackgroundbutton2 reads Background, with
  // the 2 behind it only for the kinds that numbered() accepts. Keys are compared with their case,
  // so weapon1 must stay in lower case.
  static const Table t{"Cat",
      {"Front hair", "Arms, legs, nose, extras", "Mouth, piercings", "Eyebrows, eyes", "Back hair", "Full hair", "Top",
       "Bottoms", "Coat", "Shoes", "Strands, tails", "Bonus items", "Effect, background"},
      {
          {"Cat2random1", "Random front hair"}, {"Hairfront", "Front hair"},
          {"Cat1random1", "Random left arm"}, {"Cat1random2", "Random right arm"}, {"Cat1random3", "Random left leg"},
          {"Cat1random4", "Random right leg"}, {"Cat1random5", "Random nose"}, {"Cat1random6", "Random extras"},
          {"Armright", "Right arm"}, {"Armleft", "Left arm"}, {"Legright", "Right leg"}, {"Legleft", "Left leg"},
          {"Nose", "Nose"}, {"Extra", "Extra"},
          {"Cat11random1", "Random mouth"}, {"Cat11random2", "Random piercings"}, {"Mouth", "Mouth"},
          {"Piercing", "Piercing"},
          {"Cat111random1", "Random eyebrows"}, {"Cat111random2", "Random eyes"}, {"Eyebrow", "Eyebrows"}, {"Eye", "Eyes"},
          {"Cat2random2", "Random back hair"}, {"Hairback", "Back hair"},
          {"Cat2random5", "Random full hair"}, {"Hairfull", "Full hair"},
          {"Cat3random1", "Random top"}, {"Torso", "Top"}, {"Bottomwearswap", "Swap bottoms"},
          {"Cat3random2", "Random bottoms"}, {"Bottomwear", "Bottoms"}, {"Swapshoe", "Swap shoes"},
          {"Cat3random3", "Random coat"}, {"Coat", "Coat"}, {"Swapnecklace", "Swap necklace"},
          {"weapon1", "Swap item A"}, {"weapon2", "Swap item B"},
          {"Cat3random4", "Random shoes"}, {"Shoe", "Shoes"}, {"Shoeswap", "Swap shoes"},
          {"Cat2random3", "Random strands"}, {"Cat2random4", "Random hair tails"}, {"Hairstrand", "Strands"},
          {"Hairtail", "Hair tail"},
          {"Cat4random1", "Random hat"}, {"Cat4random2", "Random item A"}, {"Cat4random3", "Random item B"},
          {"Bonusitem", "Hat"}, {"Bonusitem2", "Item A"}, {"Bonusitem3", "Item B"},
          {"Cat5random1", "Random effect"}, {"Cat5random2", "Random background"}, {"Blankbackground", "Background"},
          {"Effect", "Effect"},
      }};
  return t;
}
// clang-format on

}  // namespace labels
