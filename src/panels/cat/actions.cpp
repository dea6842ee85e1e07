/*
 * Supplies the cat's data for three jobs: clearing the rig, drawing it at random, and colouring it
 * from picker cells. The tables name slots by their path below the rig, and cat_actions() bundles
 * them with the cat's panel character into one shared object. A dot in a path leads through a
 * group clip, so CatSkincolor.CatArmleft3 is a child of CatSkincolor. The tables look at the same
 * slots from different sides, so a slot renamed in one has to be renamed in the others.
 */
#include "actions/tables.h"
#include "panels/characters.h"

namespace actions {

namespace {

// The lists agree with the other two tables. A slot under frame_and_identity has both a row in
// kRolls and a cell in kPickerCells; one under frame_only, such as CatMouth1, has a roll but no
// cell. CatBackground1 and CatSkincolor have no roll, so they stand under identity_only. The
// children of CatSkincolor are listed by themselves, since they are rolled and coloured apart from
// it. Designated initialisers must keep the order in which ClearList declares its members.
const ClearList kClear = {
    .frame_and_identity = {"CatEffect", "CatArmleft1", "CatArmleft2", "CatSkincolor.CatArmleft3", "CatArmright1",
                           "CatArmright2", "CatSkincolor.CatArmright3", "CatLegleft1", "CatLegleft2",
                           "CatSkincolor.CatLegleft3", "CatLegright1", "CatLegright2", "CatSkincolor.CatLegright3",
                           "CatNose", "CatMouth2", "CatEye2", "CatEye3", "CatBottomwear1", "CatBottomwear2",
                           "CatShoe1", "CatShoe2", "CatSkincolor.CatHairfront1", "CatSkincolor.CatHairfront2",
                           "CatHairback1", "CatHairback2", "CatHairstrand1", "CatHairstrand2", "CatHairtail1",
                           "CatHairtail2", "CatHairfull1", "CatHairfull2", "CatHairfull3", "CatHairfull4",
                           "CatTorso1", "CatTorso2", "CatCoat1", "CatCoat2", "CatCoat3", "CatCoat4",
                           "CatBonusitem1", "CatBonusitem2", "CatBonusitem3", "CatBonusitem4", "CatBonusitem5",
                           "CatBonusitem6"},
    .eyebrow = "CatEyebrow",
    .frame_only = {"CatBackground2", "CatMouth1", "CatExtra1", "CatExtra2", "CatExtra3", "CatExtra4", "CatExtra5",
                   "CatEye1"},
    .identity_only = {"CatBackground1", "CatSkincolor"},
};

// An arm raised to pose 3 holds no bonus item of its side: that group is not drawn but asked
// for frame 0. The pose is read after this run's arm draws.
const std::vector<Roll> kRolls = {
    draw(8, {"CatEffect"}),
    draw(4, {"CatArmleft1", "CatArmleft2", "CatSkincolor.CatArmleft3"}),
    draw(4, {"CatArmright1", "CatArmright2", "CatSkincolor.CatArmright3"}),
    draw(4, {"CatLegleft1", "CatLegleft2", "CatSkincolor.CatLegleft3"}),
    draw(4, {"CatLegright1", "CatLegright2", "CatSkincolor.CatLegright3"}),
    draw_each(3, {"CatExtra1", "CatExtra2", "CatExtra3", "CatExtra4", "CatExtra5"}),
    draw(5, {"CatNose"}),
    draw(12, {"CatMouth1"}),
    draw(9, {"CatMouth2"}),
    draw(11, {"CatEyebrow"}),
    draw(16, {"CatEye1", "CatEye2", "CatEye3"}),
    draw(14, {"CatSkincolor.CatHairfront1", "CatSkincolor.CatHairfront2"}),
    draw(14, {"CatHairback1", "CatHairback2"}),
    draw(7, {"CatHairstrand1", "CatHairstrand2"}),
    draw(7, {"CatHairtail1", "CatHairtail2"}),
    draw(14, {"CatHairfull1", "CatHairfull2", "CatHairfull3", "CatHairfull4"}),
    draw(14, {"CatTorso1", "CatTorso2"}),
    draw(14, {"CatBottomwear1", "CatBottomwear2"}),
    draw(14, {"CatCoat1", "CatCoat2", "CatCoat3", "CatCoat4"}),
    draw(14, {"CatShoe1", "CatShoe2"}),
    draw(7, {"CatBonusitem1", "CatBonusitem2"}),
    draw_unless("CatArmleft1", 3, 7, {"CatBonusitem3", "CatBonusitem4"}),
    draw_unless("CatArmright1", 3, 7, {"CatBonusitem5", "CatBonusitem6"}),
    draw(5, {"CatBackground2"}),
};

// Pairs a cell's name with the slots it colours. The names do not follow the slot numbers:
// Background2color colours CatBackground1, and Bonusitem22color colours CatBonusitem2. Layers that
// take the same colour share a cell, as CatCoat1 and CatCoat3 do under Coat1color, and the
// grouping is the same as in cat_colours().
const std::vector<PickerCell> kPickerCells = {
    {"Background2color", {"CatBackground1"}},
    {"Effectcolor", {"CatEffect"}},
    {"Mouthcolor", {"CatMouth2"}},
    {"Eyebrowcolor", {"CatEyebrow"}},
    {"Eye2color", {"CatEye2"}},
    {"Eye3color", {"CatEye3"}},
    // The skin clip keeps its colour: it holds hair and limbs that have colours of their own.
    {"Skin1color", {"CatNose"}},
    {"Hairfront1color", {"CatSkincolor.CatHairfront1"}},
    {"Hairfront2color", {"CatSkincolor.CatHairfront2", "CatSkincolor.CatLegleft3", "CatSkincolor.CatLegright3",
                         "CatSkincolor.CatArmleft3", "CatSkincolor.CatArmright3"}},
    {"Hairback1color", {"CatHairback1"}},
    {"Hairback2color", {"CatHairback2"}},
    {"Hairstrand2color", {"CatHairstrand2"}},
    {"Hairstrand1color", {"CatHairstrand1"}},
    {"Hairtail2color", {"CatHairtail2"}},
    {"Hairtail1color", {"CatHairtail1"}},
    {"Hairfull1color", {"CatHairfull1", "CatHairfull3"}},
    {"Hairfull2color", {"CatHairfull2", "CatHairfull4"}},
    {"Torso1color", {"CatTorso1"}},
    {"Torso2color", {"CatTorso2"}},
    {"Bottomwear1color", {"CatBottomwear1"}},
    {"Bottomwear2color", {"CatBottomwear2"}},
    {"Coat1color", {"CatCoat1", "CatCoat3"}},
    {"Coat2color", {"CatCoat2", "CatCoat4"}},
    {"Shoe1color", {"CatShoe1"}},
    {"Shoe2color", {"CatShoe2"}},
    {"Bonusitem11color", {"CatBonusitem1"}},
    {"Bonusitem22color", {"CatBonusitem2"}},
    {"Bonusitem3color", {"CatBonusitem3"}},
    {"Bonusitem4color", {"CatBonusitem4"}},
    {"Bonusitem5color", {"CatBonusitem5"}},
    {"Bonusitem6color", {"CatBonusitem6"}},
    {"Limb1color", {"CatArmleft1", "CatArmright1", "CatLegleft1", "CatLegright1"}},
    {"Limb2color", {"CatArmleft2", "CatArmright2", "CatLegleft2", "CatLegright2"}},
};

}  // namespace

const CharacterActions& cat_actions() {
  // Built on the first call and shared by later ones. The three tables are filled during static
  // initialisation, so the first call must not come from another file's global initialiser, which
  // may run earlier.
  static const CharacterActions a{&panels::cat(), kClear, kRolls, kPickerCells};
  return a;
}

}  // namespace actions
