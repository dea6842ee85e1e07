/*
 * Maps colour group numbers to the empress slots they tint, with a first and a second table for
 * the two colours of a part. Coats show the split: key 10 gives EmpressCoat1 in first, and
 * EmpressCoat2 with EmpressCoat3 in second. The slot groups match those of her picker cells and
 * have to change with them.
 */
#include "colour/tables.h"

namespace colour {

const CharacterColours& empress_colours() {
  // Keys 16, 17 and 18 have no entry in second, as each of those backgrounds is a single slot. Key
  // 15 pairs two parts, the effect in first and EmpressBackground1 in second.
  static const CharacterColours t{
      .first =
          {
              {1, {"EmpressSkincolor", "EmpressNose"}},
              {2, {"EmpressMouth2"}},
              {3, {"EmpressEye2"}},
              {4, {"EmpressEyebrow"}},
              {5, {"EmpressHairfront1"}},
              {6, {"EmpressHairback1"}},
              {8, {"EmpressTorso1"}},
              {9, {"EmpressBottomwear1"}},
              {10, {"EmpressCoat1"}},
              {11, {"EmpressShoe1"}},
              {12, {"EmpressBonusitem1"}},
              {13, {"EmpressBonusitem3"}},
              {15, {"EmpressEffect"}},
              {16, {"EmpressBackground2"}},
              {17, {"EmpressBackground3"}},
              {18, {"EmpressBackground4"}},
              {60, {"EmpressPatreon1", "EmpressPatreon3"}},
              {61, {"EmpressPatreon5"}},
          },
      .second =
          {
              // Skin, mouth and eyebrows have one colour layer; the right grid gives it too.
              {1, {"EmpressSkincolor", "EmpressNose"}},
              {2, {"EmpressMouth2"}},
              {3, {"EmpressEye3"}},
              {4, {"EmpressEyebrow"}},
              {5, {"EmpressHairfront2"}},
              {6, {"EmpressHairback2"}},
              {8, {"EmpressTorso2"}},
              {9, {"EmpressBottomwear2"}},
              {10, {"EmpressCoat2", "EmpressCoat3"}},
              {11, {"EmpressShoe2"}},
              {12, {"EmpressBonusitem2"}},
              {13, {"EmpressBonusitem4"}},
              {15, {"EmpressBackground1"}},
              {60, {"EmpressPatreon2", "EmpressPatreon4"}},
              {61, {"EmpressPatreon6"}},
          },
  };
  return t;
}

}  // namespace colour
