/*
 * Maps numbered colour groups to the cat slots they tint, in two tables, with paired layers split
 * between them. Key 8, for instance, gives CatTorso1 in first and CatTorso2 in second. The
 * grouping repeats that of the cat's picker cells, so a change to one belongs in the other as
 * well.
 */
#include "colour/tables.h"

namespace colour {

const CharacterColours& cat_colours() {
  // Keys 1, 2 and 4 are in first only, as nose, mouth and eyebrow each have a single coloured
  // slot. Key 15 joins two different parts, the effect in first and the background in second. The
  // lists are written out here, so building them on the first call needs no other global table.
  static const CharacterColours t{
      .first =
          {
              // The skin clip holds the front hair and the third limb layers, so it takes no
              // skin colour: only the nose does.
              {1, {"CatNose"}},
              {2, {"CatMouth2"}},
              {3, {"CatEye2"}},
              {4, {"CatEyebrow"}},
              {5, {"CatSkincolor.CatHairfront1"}},
              {6, {"CatHairback1"}},
              {7, {"CatHairstrand1"}},
              {8, {"CatTorso1"}},
              {9, {"CatBottomwear1"}},
              {10, {"CatCoat1", "CatCoat3"}},
              {11, {"CatShoe1"}},
              {12, {"CatBonusitem1"}},
              {13, {"CatBonusitem3"}},
              {15, {"CatEffect"}},
              {19, {"CatHairtail1"}},
              {20, {"CatBonusitem5"}},
              {21, {"CatArmleft1", "CatArmright1", "CatLegleft1", "CatLegright1"}},
              {59, {"CatHairfull1", "CatHairfull3"}},
          },
      .second =
          {
              {3, {"CatEye3"}},
              // The third limb layers take their colour with the front hair.
              {5,
               {"CatSkincolor.CatHairfront2", "CatSkincolor.CatLegleft3", "CatSkincolor.CatLegright3",
                "CatSkincolor.CatArmleft3", "CatSkincolor.CatArmright3"}},
              {6, {"CatHairback2"}},
              {7, {"CatHairstrand2"}},
              {8, {"CatTorso2"}},
              {9, {"CatBottomwear2"}},
              {10, {"CatCoat2", "CatCoat4"}},
              {11, {"CatShoe2"}},
              {12, {"CatBonusitem2"}},
              {13, {"CatBonusitem4"}},
              {15, {"CatBackground1"}},
              {19, {"CatHairtail2"}},
              {20, {"CatBonusitem6"}},
              {21, {"CatArmleft2", "CatArmright2", "CatLegleft2", "CatLegright2"}},
              {59, {"CatHairfull2", "CatHairfull4"}},
          },
  };
  return t;
}

}  // namespace colour
