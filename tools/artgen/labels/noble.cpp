/*
 * Provides the Noble character's wording: twelve page titles, the button labels, and a second list
 * of words for strip toggles. button_label reads the first list of rows and strip_back_label the
 * second, so a toggle needs a row under the same key in both to have words for either state of its
 * strip.
 */
#include "labels.h"

namespace labels {

// clang-format off
const Table& noble() {
  static const Table t{"Noble",
      {"Nose, mouth, extras", "Eyebrows, eyes", "Front hair", "Back hair", "Strands, tails", "Top", "Bottoms",
       "Coat", "Shoes", "Bonus items", "More bonus items", "Effect, background"},
      {
          {"Cat1random1", "Random nose"}, {"Cat1random2", "Random mouth"}, {"Cat1random3", "Random extras"},
          {"Nose", "Nose"}, {"Mouth", "Mouth"}, {"Mouthbutton11", "Lips on/off"}, {"Extra", "Extra"},
          {"Cat11random1", "Random eyebrows"}, {"Cat11random2", "Random eyes"}, {"Eyebrow", "Eyebrows"}, {"Eye", "Eyes"},
          {"Cat2random1", "Random front hair"}, {"Hairfront", "Front hair"}, {"Hairvisibility", "Hair on/off"},
          {"Cat2random2", "Random back hair"}, {"Hairback", "Back hair"}, {"Swaptail", "Swap tails"},
          {"Cat2random3", "Random strands"}, {"Cat2random4", "Random hair tails"}, {"Hairstrand", "Strands"},
          {"Hairtail", "Hair tail"},
          {"Cat3random1", "Random top"}, {"Torso", "Top"}, {"Bottomwearswap", "Swap bottoms"},
          {"Cat3random2", "Random bottoms"}, {"Bottomwear", "Bottoms"}, {"Swapshoe", "Swap shoes"},
          {"Cat3random3", "Random coat"}, {"Coat", "Coat"}, {"Swapglove", "Swap gloves"}, {"Swapnecklace", "Swap necklace"},
          {"Cat3random4", "Random shoes"}, {"Shoe", "Shoes"}, {"Shoeswap", "Swap shoes"},
          {"Cat4random1", "Random hat"}, {"Cat4random2", "Random earrings"}, {"Cat4random3", "Random necklace"},
          {"Bonusitem", "Hat"}, {"Bonusitem2", "Earrings"}, {"Bonusitem3", "Necklace"},
          {"Cat4random4", "Random staff"}, {"Cat4random5", "Random gloves"}, {"Bonusitem4", "Staff"},
          {"Bonusitem5", "Gloves"},
          {"Cat5random1", "Random effect"}, {"Blankbackgroundbutton", "Background on/off"}, {"Effect", "Effect"},
          // Strip toggles: each shows the other frame of its part's variant buttons.
          {"Eyebutton", "More eyes"}, {"Hairfrontbutton", "More front hair"}, {"Hairbackbutton", "More back hair"},
          {"Coatbutton", "More coats"}, {"Shoebutton", "More shoes"}, {"Bonusitembutton", "More hats"},
          {"Bonusitem3button", "More necklaces"},
      },
      {
          {"Eyebutton", "Back to eyes 1\u201310"}, {"Hairfrontbutton", "Back to front hair 1\u20139"},
          {"Hairbackbutton", "Back to back hair 1\u20139"}, {"Coatbutton", "Back to coats 1\u20139"},
          {"Shoebutton", "Back to shoes 1\u20139"}, {"Bonusitembutton", "Back to hats 1\u20135"},
          {"Bonusitem3button", "Back to necklaces 1\u20135"},
      }};
  return t;
}
// clang-format on

}  // namespace labels
