/*
 * Supplies the clear lists, random draws and picker cells for the Warrior character.
 * warrior_actions() joins them to panels::warrior(), so the slot paths here have to match the
 * paths in that character's slot table. The limits of the draws are separate from those of the
 * roll buttons on the character's pages: the eyebrow row passes 9 here, while the eyebrow roll
 * button passes 11. Changing one does not change the other.
 */
#include "actions/tables.h"
#include "panels/characters.h"

namespace actions {

namespace {

// Slots that are both drawn and coloured are in frame_and_identity, as the eight background
// overlays are. WarriorMouth1, WarriorEye1 and the extras are drawn but have no picker cell, so
// they are in frame_only. WarriorBackground2 and WarriorSkincolor have a cell but a single frame,
// so they are in identity_only. A new slot should be placed by the same test.
const ClearList kClear = {
    .frame_and_identity = {"WarriorEffect", "WarriorBackground4", "WarriorBackground5", "WarriorBackground6",
                           "WarriorBackground7", "WarriorBackground8", "WarriorBackground9", "WarriorBackground10",
                           "WarriorBackground11", "WarriorNose", "WarriorMouth2", "WarriorEye2", "WarriorEye3",
                           "WarriorHairfront1", "WarriorHairfront2", "WarriorHairback1", "WarriorHairback2",
                           "WarriorTorso1", "WarriorTorso2", "WarriorBottomwear1", "WarriorBottomwear2",
                           "WarriorCoat1", "WarriorCoat2", "WarriorCoat3", "WarriorShoe1", "WarriorShoe2",
                           "WarriorBonusitem1", "WarriorBonusitem2", "WarriorBonusitem3", "WarriorBonusitem4",
                           "WarriorBonusitem5", "WarriorBonusitem6", "WarriorBonusitem7", "WarriorBonusitem8"},
    .eyebrow = "WarriorEyebrow",
    .frame_only = {"WarriorMouth1", "WarriorExtra1", "WarriorExtra2", "WarriorExtra3", "WarriorExtra4",
                   "WarriorExtra5", "WarriorExtra6", "WarriorExtra7", "WarriorEye1"},
    .identity_only = {"WarriorBackground2", "WarriorSkincolor"},
};

// Made top to bottom; each row is applied before the next is drawn.
const std::vector<Roll> kRolls = {
    draw(10, {"WarriorEffect"}),
    draw_each(3, {"WarriorBackground4", "WarriorBackground5", "WarriorBackground6", "WarriorBackground7",
                  "WarriorBackground8", "WarriorBackground9", "WarriorBackground10", "WarriorBackground11"}),
    draw(5, {"WarriorNose"}),
    draw(9, {"WarriorMouth1", "WarriorMouth2"}),
    draw_each(3, {"WarriorExtra1", "WarriorExtra2", "WarriorExtra3", "WarriorExtra4", "WarriorExtra5",
                  "WarriorExtra6", "WarriorExtra7"}),
    draw(9, {"WarriorEyebrow"}),
    draw(9, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}),
    draw(10, {"WarriorHairfront1", "WarriorHairfront2"}),
    draw(10, {"WarriorHairback1", "WarriorHairback2"}),
    draw(10, {"WarriorTorso1", "WarriorTorso2"}),
    draw(10, {"WarriorBottomwear1", "WarriorBottomwear2"}),
    draw(11, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}),
    draw(11, {"WarriorShoe1", "WarriorShoe2"}),
    draw(6, {"WarriorBonusitem1", "WarriorBonusitem2"}),
    draw(6, {"WarriorBonusitem3", "WarriorBonusitem4"}),
    draw(6, {"WarriorBonusitem5", "WarriorBonusitem6"}),
    draw(6, {"WarriorBonusitem7", "WarriorBonusitem8"}),
};

// The numbers in cell names and slot names do not line up. Background3part1color colours
// WarriorBackground1, but from part 2 on the slot number is the part number plus two: part 2 goes
// to WarriorBackground4 and part 9 to WarriorBackground11. Coat2color covers both the second and
// the third coat layer, so those two keep one colour.
const std::vector<PickerCell> kPickerCells = {
    {"Background2color", {"WarriorBackground2"}},
    {"Effectcolor", {"WarriorEffect"}},
    {"Background3part1color", {"WarriorBackground1"}},
    {"Background3part2color", {"WarriorBackground4"}},
    {"Background3part3color", {"WarriorBackground5"}},
    {"Background3part4color", {"WarriorBackground6"}},
    {"Background3part5color", {"WarriorBackground7"}},
    {"Background3part6color", {"WarriorBackground8"}},
    {"Background3part7color", {"WarriorBackground9"}},
    {"Background3part8color", {"WarriorBackground10"}},
    {"Background3part9color", {"WarriorBackground11"}},
    {"Mouthcolor", {"WarriorMouth2"}},
    {"Eyebrowcolor", {"WarriorEyebrow"}},
    {"Eye2color", {"WarriorEye2"}},
    {"Eye3color", {"WarriorEye3"}},
    {"Skin1color", {"WarriorSkincolor", "WarriorNose"}},
    {"Hairfront1color", {"WarriorHairfront1"}},
    {"Hairfront2color", {"WarriorHairfront2"}},
    {"Hairback1color", {"WarriorHairback1"}},
    {"Hairback2color", {"WarriorHairback2"}},
    {"Torso1color", {"WarriorTorso1"}},
    {"Torso2color", {"WarriorTorso2"}},
    {"Bottomwear1color", {"WarriorBottomwear1"}},
    {"Bottomwear2color", {"WarriorBottomwear2"}},
    {"Coat1color", {"WarriorCoat1"}},
    {"Coat2color", {"WarriorCoat2", "WarriorCoat3"}},
    {"Shoe1color", {"WarriorShoe1"}},
    {"Shoe2color", {"WarriorShoe2"}},
    {"Bonusitem11color", {"WarriorBonusitem1"}},
    {"Bonusitem22color", {"WarriorBonusitem2"}},
    {"Bonusitem3color", {"WarriorBonusitem3"}},
    {"Bonusitem4color", {"WarriorBonusitem4"}},
    {"Bonusitem5color", {"WarriorBonusitem5"}},
    {"Bonusitem6color", {"WarriorBonusitem6"}},
    {"Bonusitem7color", {"WarriorBonusitem7"}},
    {"Bonusitem8color", {"WarriorBonusitem8"}},
};

}  // namespace

const CharacterActions& warrior_actions() {
  // Built on the first call, which also builds the character it points to; both then last until
  // the program ends. The fields are filled by position, so the order must stay character, clear
  // lists, rolls, picker cells. Call it after static initialisation, when the tables above have
  // been filled.
  static const CharacterActions a{&panels::warrior(), kClear, kRolls, kPickerCells};
  return a;
}

}  // namespace actions
