/*
 * Holds the data behind the actions that work on the Science character as a whole: what a clear
 * resets, which random draws are made and which slots a picker cell colours. There is no logic
 * here beyond science_actions(), which binds the three tables to panels::science() and returns
 * them as one object. The tables name slots by path strings, so a slot that is added or renamed
 * must be changed in each table that lists it.
 */
#include "actions/tables.h"
#include "panels/characters.h"

namespace actions {

namespace {

// The list a slot belongs to follows from the two tables below. ScienceEffect is drawn by kRolls
// and coloured by a picker cell, so it is in frame_and_identity; ScienceEye1 is drawn but has no
// cell, so it is in frame_only; ScienceBackground1 has a cell but no draw, so it is in
// identity_only. The eyebrow is both drawn and coloured, but has a field of its own and is not
// repeated in the first list. The dotted path reaches the ears inside the skin clip.
const ClearList kClear = {
    .frame_and_identity = {"ScienceEffect", "ScienceArmleft1", "ScienceArmleft2", "ScienceArmright1",
                           "ScienceArmright2", "ScienceLegleft1", "ScienceLegleft2", "ScienceLegright1",
                           "ScienceLegright2", "ScienceNose", "ScienceMouth2", "ScienceEye2", "ScienceEye3",
                           "ScienceBottomwear1", "ScienceBottomwear2", "ScienceShoe1", "ScienceShoe2",
                           "ScienceHairfront1", "ScienceHairfront2", "ScienceHairback1", "ScienceHairback2",
                           "ScienceHairstrand1", "ScienceHairstrand2", "ScienceHairtail1", "ScienceHairtail2",
                           "ScienceHairfull1", "ScienceHairfull2", "ScienceHairfull3", "ScienceHairfull4",
                           "ScienceTorso1", "ScienceTorso2", "ScienceCoat1", "ScienceCoat2", "ScienceCoat3",
                           "ScienceCoat4", "ScienceBonusitem1", "ScienceBonusitem2", "ScienceBonusitem3",
                           "ScienceBonusitem4", "ScienceBonusitem5", "ScienceBonusitem6"},
    .eyebrow = "ScienceEyebrow",
    .frame_only = {"SciencePiercing1", "SciencePiercing2", "SciencePiercing3", "ScienceTattoo1", "ScienceTattoo2",
                   "ScienceTattoo3", "ScienceTattoo4", "ScienceTattoo5", "ScienceMouth1", "ScienceExtra1",
                   "ScienceExtra2", "ScienceExtra3", "ScienceExtra4", "ScienceSkincolor.ScienceEars",
                   "ScienceEye1"},
    .identity_only = {"ScienceBackground1", "ScienceSkincolor"},
};

// Rows made with draw() hold the layers of one part, which have to change together; rows made with
// draw_each() hold slots that stand on their own, such as the tattoos. The number is one past the
// highest frame: the eyebrow row passes 11, and the eyebrow slot has 10 frames. A slot appears in
// one row only, so no row undoes the result of an earlier one.
const std::vector<Roll> kRolls = {
    draw(8, {"ScienceEffect"}),
    draw(4, {"ScienceArmleft1", "ScienceArmleft2"}),
    draw(4, {"ScienceArmright1", "ScienceArmright2"}),
    draw(4, {"ScienceLegleft1", "ScienceLegleft2"}),
    draw(4, {"ScienceLegright1", "ScienceLegright2"}),
    draw_each(3, {"ScienceExtra1", "ScienceExtra2", "ScienceExtra3", "ScienceExtra4"}),
    draw(3, {"ScienceSkincolor.ScienceEars"}),
    draw(5, {"SciencePiercing1"}),
    draw_each(3, {"SciencePiercing2", "SciencePiercing3"}),
    draw_each(3, {"ScienceTattoo1", "ScienceTattoo2", "ScienceTattoo3", "ScienceTattoo4", "ScienceTattoo5"}),
    draw(5, {"ScienceNose"}),
    draw(9, {"ScienceMouth1", "ScienceMouth2"}),
    draw(11, {"ScienceEyebrow"}),
    draw(11, {"ScienceEye1", "ScienceEye2", "ScienceEye3"}),
    draw(14, {"ScienceHairfront1", "ScienceHairfront2"}),
    draw(14, {"ScienceHairback1", "ScienceHairback2"}),
    draw(7, {"ScienceHairstrand1", "ScienceHairstrand2"}),
    draw(7, {"ScienceHairtail1", "ScienceHairtail2"}),
    draw(14, {"ScienceHairfull1", "ScienceHairfull2", "ScienceHairfull3", "ScienceHairfull4"}),
    draw(14, {"ScienceTorso1", "ScienceTorso2"}),
    draw(14, {"ScienceBottomwear1", "ScienceBottomwear2"}),
    draw(14, {"ScienceCoat1", "ScienceCoat2", "ScienceCoat3", "ScienceCoat4"}),
    draw(14, {"ScienceShoe1", "ScienceShoe2"}),
    draw(7, {"ScienceBonusitem1", "ScienceBonusitem2"}),
    draw(7, {"ScienceBonusitem3", "ScienceBonusitem4"}),
    draw(7, {"ScienceBonusitem5", "ScienceBonusitem6"}),
};

// Go by the slots in a row and not by the cell's name: Bonusitem11color colours ScienceBonusitem1,
// and Background2color colours ScienceBackground1. The groups are the same as in
// colour::science_colours(); Hairfull1color, for example, lists the same two slots as number 59 in
// the first map there. Change both together, or the two ways of colouring will reach different
// slots.
const std::vector<PickerCell> kPickerCells = {
    {"Background2color", {"ScienceBackground1"}},
    {"Effectcolor", {"ScienceEffect"}},
    {"Mouthcolor", {"ScienceMouth2"}},
    {"Eyebrowcolor", {"ScienceEyebrow"}},
    {"Eye2color", {"ScienceEye2"}},
    {"Eye3color", {"ScienceEye3"}},
    // The skin clip holds the ears, so its colour tints them too.
    {"Skin1color", {"ScienceSkincolor", "ScienceNose"}},
    {"Hairfront1color", {"ScienceHairfront1"}},
    {"Hairfront2color", {"ScienceHairfront2"}},
    {"Hairback1color", {"ScienceHairback1"}},
    {"Hairback2color", {"ScienceHairback2"}},
    {"Hairstrand2color", {"ScienceHairstrand2"}},
    {"Hairstrand1color", {"ScienceHairstrand1"}},
    {"Hairtail2color", {"ScienceHairtail2"}},
    {"Hairtail1color", {"ScienceHairtail1"}},
    {"Hairfull1color", {"ScienceHairfull1", "ScienceHairfull3"}},
    {"Hairfull2color", {"ScienceHairfull2", "ScienceHairfull4"}},
    {"Torso1color", {"ScienceTorso1"}},
    {"Torso2color", {"ScienceTorso2"}},
    {"Bottomwear1color", {"ScienceBottomwear1"}},
    {"Bottomwear2color", {"ScienceBottomwear2"}},
    {"Coat1color", {"ScienceCoat1", "ScienceCoat3"}},
    {"Coat2color", {"ScienceCoat2", "ScienceCoat4"}},
    {"Shoe1color", {"ScienceShoe1"}},
    {"Shoe2color", {"ScienceShoe2"}},
    {"Bonusitem11color", {"ScienceBonusitem1"}},
    {"Bonusitem22color", {"ScienceBonusitem2"}},
    {"Bonusitem3color", {"ScienceBonusitem3"}},
    {"Bonusitem4color", {"ScienceBonusitem4"}},
    {"Bonusitem5color", {"ScienceBonusitem5"}},
    {"Bonusitem6color", {"ScienceBonusitem6"}},
    {"Limb1color", {"ScienceArmleft1", "ScienceArmright1", "ScienceLegleft1", "ScienceLegright1"}},
    {"Limb2color", {"ScienceArmleft2", "ScienceArmright2", "ScienceLegleft2", "ScienceLegright2"}},
};

}  // namespace

const CharacterActions& science_actions() {
  // The first call also makes panels::science() build its character, and the pointer stays valid
  // because that object is static as well. The tables are namespace-scope objects filled during
  // program start, so call this only once static initialisation is over.
  static const CharacterActions a{&panels::science(), kClear, kRolls, kPickerCells};
  return a;
}

}  // namespace actions
