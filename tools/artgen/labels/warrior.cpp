#include "labels.h"

namespace labels {

// clang-format off
const Table& warrior() {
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
          {"Cat4random1", "Random item A"}, {"Cat4random2", "Random item B"}, {"Cat4random3", "Random item C"},
          {"Cat4random4", "Random gloves"},
          {"Bonusitem", "Item A"}, {"Bonusitem2", "Item B"}, {"Bonusitem3", "Item C"}, {"Bonusitem4", "Gloves"},
          {"Cat5random1", "Random effect"}, {"Blankbackgroundbutton", "Background on/off"}, {"Effect", "Effect"},
          // The scenery buttons are numbered from 2.
          {"Cat5random2", "Random scenery"},
          {"Backgroundbutton2", "Scenery 1"}, {"Backgroundbutton3", "Scenery 2"}, {"Backgroundbutton4", "Scenery 3"},
          {"Backgroundbutton5", "Scenery 4"}, {"Backgroundbutton6", "Scenery 5"}, {"Backgroundbutton7", "Scenery 6"},
          {"Backgroundbutton8", "Scenery 7"}, {"Backgroundbutton9", "Scenery 8"},
      }};
  return t;
}
// clang-format on

}  // namespace labels
