/*
 * Keeps the Science character's thirteen page titles and button labels in one static table. The
 * lookup code finds it by its word, takes a title by page number and a label by key, so inserting
 * a page shifts the title of each page after it. There are no back rows, and a strip toggle would
 * get no second wording from here.
 */
#include "labels.h"

namespace labels {

// clang-format off
const Table& science() {
  // Swapstrand and swapstrands are separate keys, differing in case and in the final s, and both
  // are needed to label names of either spelling: Scienceswapstrands3 loses its word and its 3 and
  // matches the lower-case one. The rows with random in their key match as whole names, digits
  // included; the stem Cat1random has no row, so a further number such as Cat1random7 would get no
  // label.
  static const Table t{"Science",
      {"Arms, legs, nose, extras", "Mouth, piercings, tattoos", "Eyebrows, eyes", "Front hair", "Back hair",
       "Strands, tails", "Full hair", "Top", "Bottoms", "Coat", "Shoes", "Bonus items", "Effect, background"},
      {
          {"Cat1random1", "Random left arm"}, {"Cat1random2", "Random right arm"}, {"Cat1random3", "Random left leg"},
          {"Cat1random4", "Random right leg"}, {"Cat1random5", "Random nose"}, {"Cat1random6", "Random extras"},
          {"Armright", "Right arm"}, {"Armleft", "Left arm"}, {"Legright", "Right leg"}, {"Legleft", "Left leg"},
          {"Nose", "Nose"}, {"Extra", "Extra"},
          {"Cat11random1", "Random mouth"}, {"Cat11random2", "Random piercings"}, {"Cat11random3", "Random tattoos"},
          {"Mouth", "Mouth"}, {"Mouthbutton11", "Lips on/off"}, {"Piercing", "Piercing"}, {"Tattoo", "Tattoo"},
          {"Cat111random1", "Random eyebrows"}, {"Cat111random2", "Random eyes"}, {"Eyebrow", "Eyebrows"}, {"Eye", "Eyes"},
          {"Cat2random1", "Random front hair"}, {"Hairfront", "Front hair"}, {"Swapstrand", "Swap strands"},
          {"Cat2random2", "Random back hair"}, {"Hairback", "Back hair"}, {"Swaptail", "Swap tails"},
          {"Cat2random3", "Random strands"}, {"Cat2random4", "Random hair tails"}, {"Hairstrand", "Strands"},
          {"Hairtail", "Hair tail"},
          {"Cat2random5", "Random full hair"}, {"Hairfull", "Full hair"}, {"swapstrands", "Swap strands"},
          {"Cat3random1", "Random top"}, {"Torso", "Top"}, {"Bottomwearswap", "Swap bottoms"},
          {"Cat3random2", "Random bottoms"}, {"Bottomwear", "Bottoms"}, {"Swapshoe", "Swap shoes"},
          {"Cat3random3", "Random coat"}, {"Coat", "Coat"},
          {"Cat3random4", "Random shoes"}, {"Shoe", "Shoes"}, {"Shoeswap", "Swap shoes"},
          {"Cat4random1", "Random hat"}, {"Cat4random2", "Random item A"}, {"Cat4random3", "Random item B"},
          {"Bonusitem", "Hat"}, {"Bonusitem2", "Item A"}, {"Bonusitem3", "Item B"}, {"Swapghat", "Swap hat"},
          {"Cat5random1", "Random effect"}, {"Blankbackgroundbutton", "Background on/off"}, {"Effect", "Effect"},
      }};
  return t;
}
// clang-format on

}  // namespace labels
