/*
 * Supplies the noble's tables for clearing, random draws and picker colours, and noble_actions()
 * hands them out with the matching panel character. A slot must be spelled the same way in all
 * three tables, since the names are plain strings that the compiler cannot check. The layers of a
 * part stand together in a roll but are spread over several cells, so one row covers them while
 * they can still take separate colours.
 */
#include "actions/tables.h"
#include "panels/characters.h"

namespace actions {

namespace {

// Sorted by what the other tables do to a slot: rolled and coloured slots come first, the eyebrow
// has a field of its own, and rolled slots without a colour cell, such as NobleEye1, are
// frame_only. NobleBackground1 and NobleSkincolor are coloured but not rolled.
const ClearList kClear = {
    .frame_and_identity = {"NobleEffect", "NobleNose", "NobleMouth2", "NobleEye2", "NobleEye3",
                           "NobleHairfront1", "NobleHairfront2", "NobleHairback1", "NobleHairback2",
                           "NobleHairstrand1", "NobleHairstrand2", "NobleHairtail1", "NobleHairtail2",
                           "NobleTorso1", "NobleTorso2", "NobleBottomwear1", "NobleBottomwear2", "NobleCoat1",
                           "NobleCoat2", "NobleCoat3", "NobleCoat4", "NobleShoe1", "NobleShoe2",
                           "NobleBonusitem1", "NobleBonusitem2", "NobleBonusitem3", "NobleBonusitem4",
                           "NobleBonusitem5", "NobleBonusitem6", "NobleBonusitem7", "NobleBonusitem8",
                           "NobleBonusitem9", "NobleBonusitem10", "NobleBonusitem11"},
    .eyebrow = "NobleEyebrow",
    .frame_only = {"NobleMouth1", "NobleExtra1", "NobleExtra2", "NobleExtra3", "NobleExtra4", "NobleExtra5",
                   "NobleExtra6", "NobleExtra7", "NobleEye1"},
    .identity_only = {"NobleBackground1", "NobleSkincolor"},
};

// Each part has its own count: coats take 15 while torsos take 10. The layers of a part must stay
// in one row, as NobleBonusitem7, NobleBonusitem8 and NobleBonusitem9 do, or they would be drawn
// apart and could show different variants.
const std::vector<Roll> kRolls = {
    draw(8, {"NobleEffect"}),
    draw(5, {"NobleNose"}),
    draw(9, {"NobleMouth1", "NobleMouth2"}),
    draw_each(3, {"NobleExtra1", "NobleExtra2", "NobleExtra3", "NobleExtra4", "NobleExtra5", "NobleExtra6",
                  "NobleExtra7"}),
    draw(11, {"NobleEyebrow"}),
    draw(12, {"NobleEye1", "NobleEye2", "NobleEye3"}),
    draw(12, {"NobleHairfront1", "NobleHairfront2"}),
    draw(12, {"NobleHairback1", "NobleHairback2"}),
    draw(7, {"NobleHairstrand1", "NobleHairstrand2"}),
    draw(7, {"NobleHairtail1", "NobleHairtail2"}),
    draw(10, {"NobleTorso1", "NobleTorso2"}),
    draw(10, {"NobleBottomwear1", "NobleBottomwear2"}),
    draw(15, {"NobleCoat1", "NobleCoat2", "NobleCoat3", "NobleCoat4"}),
    draw(12, {"NobleShoe1", "NobleShoe2"}),
    draw(8, {"NobleBonusitem1", "NobleBonusitem2"}),
    draw(7, {"NobleBonusitem3", "NobleBonusitem4"}),
    draw(8, {"NobleBonusitem5", "NobleBonusitem6"}),
    draw(7, {"NobleBonusitem7", "NobleBonusitem8", "NobleBonusitem9"}),
    draw(7, {"NobleBonusitem10", "NobleBonusitem11"}),
};

// From the seventh bonus cell on, cell and slot numbers part: Bonusitem7color tints
// NobleBonusitem8, Bonusitem8color tints NobleBonusitem7 and NobleBonusitem9, and Bonusitem9color
// and Bonusitem10color go to NobleBonusitem10 and NobleBonusitem11. Do not derive one number from
// the other.
const std::vector<PickerCell> kPickerCells = {
    {"Background2color", {"NobleBackground1"}},
    {"Effectcolor", {"NobleEffect"}},
    {"Mouthcolor", {"NobleMouth2"}},
    {"Eyebrowcolor", {"NobleEyebrow"}},
    {"Eye2color", {"NobleEye2"}},
    {"Eye3color", {"NobleEye3"}},
    {"Skin1color", {"NobleSkincolor", "NobleNose"}},
    {"Hairfront1color", {"NobleHairfront1"}},
    {"Hairfront2color", {"NobleHairfront2"}},
    {"Hairback1color", {"NobleHairback1"}},
    {"Hairback2color", {"NobleHairback2"}},
    {"Hairstrand2color", {"NobleHairstrand2"}},
    {"Hairstrand1color", {"NobleHairstrand1"}},
    {"Hairtail2color", {"NobleHairtail2"}},
    {"Hairtail1color", {"NobleHairtail1"}},
    {"Torso1color", {"NobleTorso1"}},
    {"Torso2color", {"NobleTorso2"}},
    {"Bottomwear1color", {"NobleBottomwear1"}},
    {"Bottomwear2color", {"NobleBottomwear2"}},
    {"Coat1color", {"NobleCoat1", "NobleCoat3"}},
    {"Coat2color", {"NobleCoat2", "NobleCoat4"}},
    {"Shoe1color", {"NobleShoe1"}},
    {"Shoe2color", {"NobleShoe2"}},
    {"Bonusitem11color", {"NobleBonusitem1"}},
    {"Bonusitem22color", {"NobleBonusitem2"}},
    {"Bonusitem3color", {"NobleBonusitem3"}},
    {"Bonusitem4color", {"NobleBonusitem4"}},
    {"Bonusitem5color", {"NobleBonusitem5"}},
    {"Bonusitem6color", {"NobleBonusitem6"}},
    {"Bonusitem7color", {"NobleBonusitem8"}},
    {"Bonusitem8color", {"NobleBonusitem7", "NobleBonusitem9"}},
    {"Bonusitem9color", {"NobleBonusitem10"}},
    {"Bonusitem10color", {"NobleBonusitem11"}},
};

}  // namespace

const CharacterActions& noble_actions() {
  // Runs once, on the first call, which must come after static initialisation has filled the three
  // tables.
  static const CharacterActions a{&panels::noble(), kClear, kRolls, kPickerCells};
  return a;
}

}  // namespace actions
