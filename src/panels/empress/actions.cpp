/*
 * Supplies the empress's clear lists, random rolls and colour cells, which empress_actions() ties
 * to her panel character. The slots sit directly below the rig, so no path here has a dot. The
 * EmpressPatreon slots appear only among the colour cells: they can be tinted, but neither the
 * clear lists nor the rolls name them. Other slots run through several tables, so a new one needs
 * an entry in each table that applies to it.
 */
#include "actions/tables.h"
#include "panels/characters.h"

namespace actions {

namespace {

// The special bonus items (EmpressPatreon1 to EmpressPatreon6) are in no list: the clear keeps them.
const ClearList kClear = {
    .frame_and_identity = {"EmpressEffect", "EmpressBackground2", "EmpressBackground3", "EmpressBackground4",
                           "EmpressNose", "EmpressMouth2", "EmpressEye2", "EmpressEye3", "EmpressHairfront1",
                           "EmpressHairfront2", "EmpressHairback1", "EmpressHairback2", "EmpressTorso1",
                           "EmpressTorso2", "EmpressBottomwear1", "EmpressBottomwear2", "EmpressCoat1",
                           "EmpressCoat2", "EmpressCoat3", "EmpressShoe1", "EmpressShoe2", "EmpressBonusitem1",
                           "EmpressBonusitem2", "EmpressBonusitem3", "EmpressBonusitem4"},
    .eyebrow = "EmpressEyebrow",
    .frame_only = {"EmpressMouth1", "EmpressExtra1", "EmpressExtra2", "EmpressExtra3", "EmpressExtra4",
                   "EmpressExtra5", "EmpressExtra6", "EmpressExtra7", "EmpressEye1"},
    .identity_only = {"EmpressBackground1", "EmpressSkincolor"},
};

// EmpressBackground1 and EmpressSkincolor have no row, because these tables only colour them.
// Layers of one part share a row and thus one count, as the mouth's two do with 9, while
// EmpressBackground2 to EmpressBackground4 have a row each, with counts 4, 5 and 5.
const std::vector<Roll> kRolls = {
    draw(10, {"EmpressEffect"}),
    draw(4, {"EmpressBackground2"}),
    draw(5, {"EmpressBackground3"}),
    draw(5, {"EmpressBackground4"}),
    draw(5, {"EmpressNose"}),
    draw(9, {"EmpressMouth1", "EmpressMouth2"}),
    draw_each(3, {"EmpressExtra1", "EmpressExtra2", "EmpressExtra3", "EmpressExtra4", "EmpressExtra5",
                  "EmpressExtra6", "EmpressExtra7"}),
    draw(9, {"EmpressEyebrow"}),
    draw(9, {"EmpressEye1", "EmpressEye2", "EmpressEye3"}),
    draw(10, {"EmpressHairfront1", "EmpressHairfront2"}),
    draw(10, {"EmpressHairback1", "EmpressHairback2"}),
    draw(10, {"EmpressTorso1", "EmpressTorso2"}),
    draw(10, {"EmpressBottomwear1", "EmpressBottomwear2"}),
    draw(11, {"EmpressCoat1", "EmpressCoat2", "EmpressCoat3"}),
    draw(11, {"EmpressShoe1", "EmpressShoe2"}),
    draw(6, {"EmpressBonusitem1", "EmpressBonusitem2"}),
    draw(6, {"EmpressBonusitem3", "EmpressBonusitem4"}),
};

// Skin1color tints the skin and the nose together so that they match. Cell names and slot numbers
// differ: Background3part1color goes to EmpressBackground2, and Patreon2color to EmpressPatreon2
// and EmpressPatreon4. EmpressMouth1, EmpressEye1 and the extras have no cell, in keeping with
// their place under frame_only.
const std::vector<PickerCell> kPickerCells = {
    {"Background2color", {"EmpressBackground1"}},
    {"Effectcolor", {"EmpressEffect"}},
    {"Background3part1color", {"EmpressBackground2"}},
    {"Background3part2color", {"EmpressBackground3"}},
    {"Background3part3color", {"EmpressBackground4"}},
    {"Mouthcolor", {"EmpressMouth2"}},
    {"Eyebrowcolor", {"EmpressEyebrow"}},
    {"Eye2color", {"EmpressEye2"}},
    {"Eye3color", {"EmpressEye3"}},
    {"Skin1color", {"EmpressSkincolor", "EmpressNose"}},
    {"Hairfront1color", {"EmpressHairfront1"}},
    {"Hairfront2color", {"EmpressHairfront2"}},
    {"Hairback1color", {"EmpressHairback1"}},
    {"Hairback2color", {"EmpressHairback2"}},
    {"Torso1color", {"EmpressTorso1"}},
    {"Torso2color", {"EmpressTorso2"}},
    {"Bottomwear1color", {"EmpressBottomwear1"}},
    {"Bottomwear2color", {"EmpressBottomwear2"}},
    {"Coat1color", {"EmpressCoat1"}},
    {"Coat2color", {"EmpressCoat2", "EmpressCoat3"}},
    {"Shoe1color", {"EmpressShoe1"}},
    {"Shoe2color", {"EmpressShoe2"}},
    {"Bonusitem11color", {"EmpressBonusitem1"}},
    {"Bonusitem22color", {"EmpressBonusitem2"}},
    {"Bonusitem3color", {"EmpressBonusitem3"}},
    {"Bonusitem4color", {"EmpressBonusitem4"}},
    {"Patreon1color", {"EmpressPatreon1", "EmpressPatreon3"}},
    {"Patreon2color", {"EmpressPatreon2", "EmpressPatreon4"}},
    {"Patreon3color", {"EmpressPatreon5"}},
    {"Patreon4color", {"EmpressPatreon6"}},
};

}  // namespace

const CharacterActions& empress_actions() {
  // The stored pointer stays valid, as panels::empress() returns a function-local static. The
  // tables above are filled during static initialisation, so the first call must come after it.
  static const CharacterActions a{&panels::empress(), kClear, kRolls, kPickerCells};
  return a;
}

}  // namespace actions
