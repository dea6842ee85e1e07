/*
 * Defines the Warrior character's eleven page titles and button labels, read through table_of by
 * the lookup functions. Most parts are labelled by a stem shared among their variants, but the
 * scenery buttons are listed one by one because each stands for a different thing. The coat's page
 * comes before the bottoms' here, and the titles must follow that order.
 */
#include "labels.h"

namespace labels {

// clang-format off
const Table& warrior() {
  // Whole-name rows get no number behind, so WarriorBackgroundbutton6 reads Tree and not Tree 6.
  // There is no Background stem to fall back on: a scenery button without its own row, say
  // Backgroundbutton10, gets no label at all. Mouthbutton9 has its own row for a like reason, as
  // the stem Mouth would otherwise label it as a mouth.
  static const Table t{"Warrior",
      {"Nose, mouth, extras", "Eyebrows, eyes", "Front hair", "Back hair", "Top", "Coat", "Bottoms", "Shoes",
       "Bonus items", "Effect, background", "Scenery"},
      {
          {"Cat1random1", "Random nose"}, {"Cat1random2", "Random mouth"}, {"Cat1random3", "Random extras"},
          {"Nose", "Nose"}, {"Mouth", "Mouth"}, {"Mouthbutton9", "Lips on/off"}, {"Extra", "Extra"},
          {"Cat11random1", "Random eyebrows"}, {"Cat11random2", "Random eyes"}, {"Eyebrow", "Eyebrows"}, {"Eye", "Eyes"},
          {"Cat2random1", "Random front hair"}, {"Hairfront", "Front hair"}, {"Hairvisibility", "Hair on/off"},
          {"Cat2random2", "Random back hair"}, {"Hairback", "Back hair"},
          {"Cat3random1", "Random top"}, {"Torso", "Top"}, {"Bottomwearswap", "Swap bottoms"},
          {"Cat3random3", "Random coat"}, {"Coat", "Coat"}, {"Swapglove", "Swap gloves"},
          {"Cat3random2", "Random bottoms"}, {"Bottomwear", "Bottoms"}, {"Swapshoe", "Swap shoes"},
          {"Cat3random4", "Random shoes"}, {"Shoe", "Shoes"}, {"Shoeswap", "Swap shoes"},
          {"Cat4random1", "Random helmet"}, {"Cat4random2", "Random weapon"}, {"Cat4random3", "Random shield"},
          {"Cat4random4", "Random gloves"},
          {"Bonusitem", "Helmet"}, {"Bonusitem2", "Weapon"}, {"Bonusitem3", "Shield"}, {"Bonusitem4", "Gloves"},
          {"Cat5random1", "Random effect"}, {"Blankbackgroundbutton", "Background on/off"}, {"Effect", "Effect"},
          // Each scenery button puts on one piece of scenery, named as its colour button names it.
          {"Cat5random2", "Random scenery"},
          {"Backgroundbutton2", "Flags"}, {"Backgroundbutton3", "Pillars"}, {"Backgroundbutton4", "Grass"},
          {"Backgroundbutton5", "Birds"}, {"Backgroundbutton6", "Tree"}, {"Backgroundbutton7", "Fence"},
          {"Backgroundbutton8", "Torch"}, {"Backgroundbutton9", "Daisy"},
      }};
  return t;
}
// clang-format on

}  // namespace labels
