/*
 * Maps colour numbers to the Noble slots they tint, with one map for first colours and one for
 * second colours. The numbers have gaps, and some stand in the first map alone, as 1, 2 and 4 do.
 * noble_colours() is the way in and hands out one shared, read-only table.
 */
#include "colour/tables.h"

namespace colour {

const CharacterColours& noble_colours() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. Number 15 joins two different parts: its first colour goes to the effect and its
  // second to the background.
  static const CharacterColours t{
      .first =
          {
              {1, {"NobleSkincolor", "NobleNose"}},
              {2, {"NobleMouth2"}},
              {3, {"NobleEye2"}},
              {4, {"NobleEyebrow"}},
              {5, {"NobleHairfront1"}},
              {6, {"NobleHairback1"}},
              {7, {"NobleHairstrand1"}},
              {8, {"NobleTorso1"}},
              {9, {"NobleBottomwear1"}},
              {10, {"NobleCoat1", "NobleCoat3"}},
              {11, {"NobleShoe1"}},
              {12, {"NobleBonusitem1"}},
              {13, {"NobleBonusitem3"}},
              {14, {"NobleBonusitem8"}},
              {15, {"NobleEffect"}},
              {19, {"NobleHairtail1"}},
              {20, {"NobleBonusitem5"}},
              {22, {"NobleBonusitem10"}},
          },
      .second =
          {
              {3, {"NobleEye3"}},
              {5, {"NobleHairfront2"}},
              {6, {"NobleHairback2"}},
              {7, {"NobleHairstrand2"}},
              {8, {"NobleTorso2"}},
              {9, {"NobleBottomwear2"}},
              {10, {"NobleCoat2", "NobleCoat4"}},
              {11, {"NobleShoe2"}},
              {12, {"NobleBonusitem2"}},
              {13, {"NobleBonusitem4"}},
              {14, {"NobleBonusitem9", "NobleBonusitem7"}},
              {15, {"NobleBackground1"}},
              {19, {"NobleHairtail2"}},
              {20, {"NobleBonusitem6"}},
              {22, {"NobleBonusitem11"}},
          },
  };
  return t;
}

}  // namespace colour
