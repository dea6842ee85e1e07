/*
 * Maps colour numbers to the Science slots they tint, separately for first and second colours. One
 * number can cover several slots, so that the layers or limbs that belong together take the same
 * colour. science_colours() returns the single shared table.
 */
#include "colour/tables.h"

namespace colour {

// The same groups of slots appear in the Science picker cells, so edit the two together. Numbers
// 1, 2 and 4 have no entry in the second map, because the skin, mouth and eyebrow have just one
// tintable colour here.
const CharacterColours& science_colours() {
  // Built once, on the first call. Number 21 shows how the maps split the limbs: the first colour
  // goes to layer 1 of both arms and both legs, the second to layer 2 of the same four.
  static const CharacterColours t{
      .first =
          {
              // The skin clip holds the ears, which take the skin colour through it.
              {1, {"ScienceSkincolor", "ScienceNose"}},
              {2, {"ScienceMouth2"}},
              {3, {"ScienceEye2"}},
              {4, {"ScienceEyebrow"}},
              {5, {"ScienceHairfront1"}},
              {6, {"ScienceHairback1"}},
              {7, {"ScienceHairstrand1"}},
              {8, {"ScienceTorso1"}},
              {9, {"ScienceBottomwear1"}},
              {10, {"ScienceCoat1", "ScienceCoat3"}},
              {11, {"ScienceShoe1"}},
              {12, {"ScienceBonusitem1"}},
              {13, {"ScienceBonusitem3"}},
              {15, {"ScienceEffect"}},
              {19, {"ScienceHairtail1"}},
              {20, {"ScienceBonusitem5"}},
              {21, {"ScienceArmleft1", "ScienceArmright1", "ScienceLegleft1", "ScienceLegright1"}},
              {59, {"ScienceHairfull1", "ScienceHairfull3"}},
          },
      .second =
          {
              {3, {"ScienceEye3"}},
              {5, {"ScienceHairfront2"}},
              {6, {"ScienceHairback2"}},
              {7, {"ScienceHairstrand2"}},
              {8, {"ScienceTorso2"}},
              {9, {"ScienceBottomwear2"}},
              {10, {"ScienceCoat2", "ScienceCoat4"}},
              {11, {"ScienceShoe2"}},
              {12, {"ScienceBonusitem2"}},
              {13, {"ScienceBonusitem4"}},
              {15, {"ScienceBackground1"}},
              {19, {"ScienceHairtail2"}},
              {20, {"ScienceBonusitem6"}},
              {21, {"ScienceArmleft2", "ScienceArmright2", "ScienceLegleft2", "ScienceLegright2"}},
              {59, {"ScienceHairfull2", "ScienceHairfull4"}},
          },
  };
  return t;
}

}  // namespace colour
