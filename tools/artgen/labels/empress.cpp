/*
 * Supplies the Empress character's eleven page titles and her button labels as one static table,
 * which the lookup functions reach through table_of. Titles go by position and labels by key, so
 * the order of the pages matters while the order of the button rows does not, as long as no key
 * appears twice.
 */
#include "labels.h"

namespace labels {

// clang-format off
const Table& empress() {
  // Digits inside a key decide which part is meant: EmpressBackgroundbutton2 has the stem
  // Background and reads Picture, while EmpressBackground2button1 has the stem Background2 and
  // reads Scenery A, each with its last number behind if the kind is a numbered one. Mouthbutton11
  // is matched as a whole name before the stem Mouth is tried.
  static const Table t{"Empress",
      {"Nose, mouth, extras", "Eyebrows, eyes", "Front hair", "Back hair", "Top", "Bottoms", "Coat", "Shoes",
       "Bonus items", "Effect, background", "Picture, scenery"},
      {
          {"Cat1random1", "Random nose"}, {"Cat1random2", "Random mouth"}, {"Cat1random3", "Random extras"},
          {"Nose", "Nose"}, {"Mouth", "Mouth"}, {"Mouthbutton11", "Lips on/off"}, {"Extra", "Extra"},
          {"Cat11random1", "Random eyebrows"}, {"Cat11random2", "Random eyes"}, {"Eyebrow", "Eyebrows"}, {"Eye", "Eyes"},
          {"Cat2random1", "Random front hair"}, {"Hairfront", "Front hair"}, {"Hairvisibility", "Hair on/off"},
          {"Cat2random2", "Random back hair"}, {"Hairback", "Back hair"},
          {"Cat3random1", "Random top"}, {"Torso", "Top"}, {"Bottomwearswap", "Swap bottoms"},
          {"Cat3random2", "Random bottoms"}, {"Bottomwear", "Bottoms"},
          {"Cat3random3", "Random coat"}, {"Coat", "Coat"},
          {"Cat3random4", "Random shoes"}, {"Shoe", "Shoes"},
          // The swap named after shoes exchanges the necklace, the one named after gloves the gloves.
          {"Swapshoe", "Swap necklace"}, {"Swapglove", "Swap gloves"},
          {"Cat4random1", "Random necklace"}, {"Cat4random2", "Random gloves"}, {"Cat4random3", "Random wings"},
          {"Cat4random4", "Random crown"},
          {"Bonusitem", "Necklace"}, {"Bonusitem2", "Gloves"}, {"Bonusitem3", "Wings"}, {"Bonusitem4", "Crown"},
          {"Cat5random1", "Random effect"}, {"Blankbackgroundbutton", "Background on/off"}, {"Effect", "Effect"},
          // The picture behind the Empress: its colour button names it so too.
          {"Cat5random2", "Random picture"}, {"Cat5random3", "Random scenery A"}, {"Cat5random4", "Random scenery B"},
          {"Background", "Picture"}, {"Background2", "Scenery A"}, {"Background3", "Scenery B"},
      }};
  // The table is static because table_of keeps its address and row_for returns pointers into its
  // rows.
  return t;
}
// clang-format on

}  // namespace labels
