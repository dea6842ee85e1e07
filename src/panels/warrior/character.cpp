/*
 * Describes the Warrior character as data: the pages of buttons that change it and the rig slots
 * those buttons act on. The named lists come first and group slots into parts; kPages hands them
 * to the button helpers, and kSlots gives the draw order, frame count and frame meaning of each
 * slot. warrior() then ties pages and slots together under the character's names. The lists must
 * stay above kPages, since objects in one file are initialised from top to bottom and the pages
 * read the lists while being built. Paths are plain strings, so a misspelt one still compiles.
 */
#include "panels/characters.h"

namespace panels {

namespace {

// The layers of each part, in layer order (the first is the one a pick-or-remove button reads).
const std::vector<SlotPath> kMouth = {"WarriorMouth1", "WarriorMouth2"};
// These are seven separate features and not layers of one drawing, so page 1 uses roll_each for
// them and gives each its own on/off button. The roll passes 3 although the slots have two frames,
// because the number given to a roll is one past the highest frame it can ask for.
const std::vector<SlotPath> kExtras = {"WarriorExtra1", "WarriorExtra2", "WarriorExtra3", "WarriorExtra4",
                                       "WarriorExtra5", "WarriorExtra6", "WarriorExtra7"};
// All three layers have the same frame count and must be given the same frame, or parts of
// different eyes would be mixed. The buttons ask for frames 1 to 8, but the roll passes 11 and so
// reaches frame 10. That is why the slots have 10 frames: 9 and 10 come up on this page through
// the roll alone.
const std::vector<SlotPath> kEyes = {"WarriorEye1", "WarriorEye2", "WarriorEye3"};
// Front hair is one of the parts that cannot be taken off. Its buttons use set() and the button
// number is the frame number, from 1 to 9, with the slots marked Frames::Always to match.
const std::vector<SlotPath> kHairfront = {"WarriorHairfront1", "WarriorHairfront2"};
// Back hair can be removed, so its buttons use pick() and frame 1 is kept for the empty state.
// Button 1 therefore asks for frame 2 and button 9 for frame 10. The roll on the page passes 8 and
// stops at frame 7, so the styles on buttons 7 to 9 are reached there by picking them.
const std::vector<SlotPath> kHairback = {"WarriorHairback1", "WarriorHairback2"};
// Used by the hair visibility buttons on pages 3, 4 and 9, which treat back and front hair as one
// group. The buttons also name WarriorHairback1 by itself, and that slot has to remain in the
// list. Compare the mouth's visibility button, which covers only WarriorMouth2 and leaves the
// first mouth layer alone.
const std::vector<SlotPath> kHair = {"WarriorHairback1", "WarriorHairback2", "WarriorHairfront1", "WarriorHairfront2"};
// Works like the front hair: buttons 1 to 9 ask for the frame of the same number, and the roll
// passes 10 to include frame 9. There is no empty frame, so a roll cannot leave the torso bare.
const std::vector<SlotPath> kTorso = {"WarriorTorso1", "WarriorTorso2"};
// The one piece of clothing with three layers. The buttons ask for frames 2 to 10, and the page's
// roll passes 10, so frame 10 comes from button 9 and not from that roll. The first layer must
// stay first, because it is the one that tells a button whether its coat is already on.
const std::vector<SlotPath> kCoat = {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"};
// Only the normal slots are listed, even though a swap can move the drawing to the partner slots
// of kBottomwearPairs. The partners have a single frame and are marked Frames::Never, so a frame
// change must be addressed to these two paths.
const std::vector<SlotPath> kBottomwear = {"WarriorBottomwear1", "WarriorBottomwear2"};
// The slots have 11 frames, one more than the last button asks for. Button 9 picks frame 10, while
// the roll passes 12 and can reach 11. Cutting the frame count down to what the buttons use would
// leave that roll asking for a frame beyond the end.
const std::vector<SlotPath> kShoes = {"WarriorShoe1", "WarriorShoe2"};
// The bonus groups take the slots two by two: group 1 has slots 1 and 2, group 2 has 3 and 4, and
// so on. Each group has four pick buttons for frames 2 to 5, with frame 1 as the empty state, and
// a roll that passes 5 and so stops at frame 4.
const std::vector<SlotPath> kBonus1 = {"WarriorBonusitem1", "WarriorBonusitem2"};
// The number in a button name is the group and not the slot. WarriorBonusitem2button1 acts on
// WarriorBonusitem3 and WarriorBonusitem4, the two slots here, and leaves WarriorBonusitem2 to the
// first group.
const std::vector<SlotPath> kBonus2 = {"WarriorBonusitem3", "WarriorBonusitem4"};
// Follows the same pattern, driven by the WarriorBonusitem3 buttons. The slots keep 5 and 6 as
// their layer numbers, because the part "bonus" counts its layers through all four groups and does
// not start again at 1 for each.
const std::vector<SlotPath> kBonus3 = {"WarriorBonusitem5", "WarriorBonusitem6"};
// The fourth bonus group, but drawn elsewhere in the rig: its slots come straight after the coat
// and below the face, while the other bonus slots lie above the front hair. It is also the one
// bonus group that can change depth, through kGlovePairs.
const std::vector<SlotPath> kGloves = {"WarriorBonusitem7", "WarriorBonusitem8"};
// Everything the blank-background button shows or hides: the base picture and its eight overlays.
// WarriorBackground2, the colour slot at the very bottom of the rig, is left out, so that button
// does not touch it. WarriorBackground1 belongs here although it has one frame, since visibility
// does not depend on frames.
const std::vector<SlotPath> kBackground = {"WarriorBackground1", "WarriorBackground4",  "WarriorBackground5",
                                           "WarriorBackground6", "WarriorBackground7",  "WarriorBackground8",
                                           "WarriorBackground9", "WarriorBackground10", "WarriorBackground11"};
// The background group without WarriorBackground1, whose single frame leaves nothing to roll. Each
// overlay is a part of its own with two frames, 1 for absent and 2 for shown, so each pick button
// on page 11 asks for frame 2. The button number is two below the slot number: button 2 acts on
// WarriorBackground4 and button 9 on WarriorBackground11.
const std::vector<SlotPath> kOverlays = {"WarriorBackground4",  "WarriorBackground5", "WarriorBackground6",
                                         "WarriorBackground7",  "WarriorBackground8", "WarriorBackground9",
                                         "WarriorBackground10", "WarriorBackground11"};
// Each pair gives the normal slot first and its depth partner second; the doubled digit marks the
// partner of that layer, so WarriorBottomwear11 belongs to layer 1. Both layers are in the table
// because moving just one would split the garment across two depths. The partners come after the
// shoes in kSlots but before the torso, so swapped trousers cover the shoes and still tuck under
// the top. The swap buttons on pages 5 and 7 share this table.
const std::vector<std::pair<SlotPath, SlotPath>> kBottomwearPairs = {{"WarriorBottomwear1", "WarriorBottomwear11"},
                                                                     {"WarriorBottomwear2", "WarriorBottomwear22"}};
// Unswapped shoes are drawn over the trousers. Their partners sit right above the skin and below
// the trousers, so this swap also puts the trousers on top, by lowering the shoes instead of
// raising the trousers. With both swaps on, the trousers are still on top. Moving a partner's row
// in kSlots would change these results without any change here.
const std::vector<std::pair<SlotPath, SlotPath>> kShoePairs = {{"WarriorShoe1", "WarriorShoe11"},
                                                               {"WarriorShoe2", "WarriorShoe22"}};
// The normal glove slots lie over the coat, and the partners lie below both torso and coat, so one
// swap takes the gloves from outside the sleeves to inside them. The buttons for it are on page 6,
// beside the coats, and on page 9, beside the gloves; they must use the same pairs to act on the
// same state.
const std::vector<std::pair<SlotPath, SlotPath>> kGlovePairs = {{"WarriorBonusitem7", "WarriorBonusitem77"},
                                                                {"WarriorBonusitem8", "WarriorBonusitem88"}};

// Page, target page of the colour panel, and the page's buttons in wiring order.
// clang-format off
const std::vector<Page> kPages = {
    // Nose, mouth and face extras
    {.page = 1, .target = 1, .buttons = {
         roll("WarriorCat1random1", 5, {"WarriorNose"}),
         roll("WarriorCat1random2", 8, kMouth),
         roll_each("WarriorCat1random3", 3, kExtras),
         set("WarriorNosebutton1", 1, {"WarriorNose"}),
         set("WarriorNosebutton2", 2, {"WarriorNose"}),
         set("WarriorNosebutton3", 3, {"WarriorNose"}),
         set("WarriorNosebutton4", 4, {"WarriorNose"}),
         set("WarriorMouthbutton1", 1, kMouth),
         set("WarriorMouthbutton2", 2, kMouth),
         set("WarriorMouthbutton3", 3, kMouth),
         set("WarriorMouthbutton4", 4, kMouth),
         set("WarriorMouthbutton5", 5, kMouth),
         set("WarriorMouthbutton6", 6, kMouth),
         set("WarriorMouthbutton7", 7, kMouth),
         set("WarriorMouthbutton8", 8, kMouth),
         visibility("WarriorMouthbutton9", "WarriorMouth2", {"WarriorMouth2"}),
         onoff("WarriorExtrabutton1", "WarriorExtra1"),
         onoff("WarriorExtrabutton2", "WarriorExtra2"),
         onoff("WarriorExtrabutton3", "WarriorExtra3"),
         onoff("WarriorExtrabutton4", "WarriorExtra4"),
         onoff("WarriorExtrabutton5", "WarriorExtra5"),
         onoff("WarriorExtrabutton6", "WarriorExtra6"),
         onoff("WarriorExtrabutton7", "WarriorExtra7"),
    }},
    // Eyebrows and eyes
    {.page = 2, .target = 2, .buttons = {
         roll("WarriorCat11random1", 11, {"WarriorEyebrow"}),
         roll("WarriorCat11random2", 11, kEyes),
         set("WarriorEyebrowbutton1", 1, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton2", 2, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton3", 3, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton4", 4, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton5", 5, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton6", 6, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton7", 7, {"WarriorEyebrow"}),
         set("WarriorEyebrowbutton8", 8, {"WarriorEyebrow"}),
         set("WarriorEyebutton1", 1, kEyes),
         set("WarriorEyebutton2", 2, kEyes),
         set("WarriorEyebutton3", 3, kEyes),
         set("WarriorEyebutton4", 4, kEyes),
         set("WarriorEyebutton5", 5, kEyes),
         set("WarriorEyebutton6", 6, kEyes),
         set("WarriorEyebutton7", 7, kEyes),
         set("WarriorEyebutton8", 8, kEyes),
    }},
    // Front hair
    {.page = 3, .target = 4, .buttons = {
         roll("WarriorCat2random1", 10, kHairfront),
         set("WarriorHairfrontbutton1", 1, kHairfront),
         set("WarriorHairfrontbutton2", 2, kHairfront),
         set("WarriorHairfrontbutton3", 3, kHairfront),
         set("WarriorHairfrontbutton4", 4, kHairfront),
         set("WarriorHairfrontbutton5", 5, kHairfront),
         set("WarriorHairfrontbutton6", 6, kHairfront),
         set("WarriorHairfrontbutton7", 7, kHairfront),
         set("WarriorHairfrontbutton8", 8, kHairfront),
         set("WarriorHairfrontbutton9", 9, kHairfront),
         visibility("WarriorHairvisibilitybutton1", "WarriorHairback1", kHair),
    }},
    // Back hair
    {.page = 4, .target = 5, .buttons = {
         roll("WarriorCat2random2", 8, kHairback),
         pick("WarriorHairbackbutton1", 2, kHairback),
         pick("WarriorHairbackbutton2", 3, kHairback),
         pick("WarriorHairbackbutton3", 4, kHairback),
         pick("WarriorHairbackbutton4", 5, kHairback),
         pick("WarriorHairbackbutton5", 6, kHairback),
         pick("WarriorHairbackbutton6", 7, kHairback),
         pick("WarriorHairbackbutton7", 8, kHairback),
         pick("WarriorHairbackbutton8", 9, kHairback),
         pick("WarriorHairbackbutton9", 10, kHairback),
         visibility("WarriorHairvisibilitybutton2", "WarriorHairback1", kHair),
    }},
    // Torso
    {.page = 5, .target = 7, .buttons = {
         roll("WarriorCat3random1", 10, kTorso),
         set("WarriorTorsobutton1", 1, kTorso),
         set("WarriorTorsobutton2", 2, kTorso),
         set("WarriorTorsobutton3", 3, kTorso),
         set("WarriorTorsobutton4", 4, kTorso),
         set("WarriorTorsobutton5", 5, kTorso),
         set("WarriorTorsobutton6", 6, kTorso),
         set("WarriorTorsobutton7", 7, kTorso),
         set("WarriorTorsobutton8", 8, kTorso),
         set("WarriorTorsobutton9", 9, kTorso),
         swap("WarriorBottomwearswapbutton1", kBottomwearPairs),
    }},
    // Coat
    {.page = 6, .target = 9, .buttons = {
         roll("WarriorCat3random3", 10, kCoat),
         pick("WarriorCoatbutton1", 2, kCoat),
         pick("WarriorCoatbutton2", 3, kCoat),
         pick("WarriorCoatbutton3", 4, kCoat),
         pick("WarriorCoatbutton4", 5, kCoat),
         pick("WarriorCoatbutton5", 6, kCoat),
         pick("WarriorCoatbutton6", 7, kCoat),
         pick("WarriorCoatbutton7", 8, kCoat),
         pick("WarriorCoatbutton8", 9, kCoat),
         pick("WarriorCoatbutton9", 10, kCoat),
         swap("WarriorSwapglovebutton1", kGlovePairs),
    }},
    // Bottomwear
    {.page = 7, .target = 8, .buttons = {
         roll("WarriorCat3random2", 10, kBottomwear),
         set("WarriorBottomwearbutton1", 1, kBottomwear),
         set("WarriorBottomwearbutton2", 2, kBottomwear),
         set("WarriorBottomwearbutton3", 3, kBottomwear),
         set("WarriorBottomwearbutton4", 4, kBottomwear),
         set("WarriorBottomwearbutton5", 5, kBottomwear),
         set("WarriorBottomwearbutton6", 6, kBottomwear),
         set("WarriorBottomwearbutton7", 7, kBottomwear),
         set("WarriorBottomwearbutton8", 8, kBottomwear),
         set("WarriorBottomwearbutton9", 9, kBottomwear),
         swap("WarriorBottomwearswapbutton2", kBottomwearPairs),
         swap("WarriorSwapshoebutton1", kShoePairs),
    }},
    // Shoes
    {.page = 8, .target = 10, .buttons = {
         roll("WarriorCat3random4", 12, kShoes),
         pick("WarriorShoebutton1", 2, kShoes),
         pick("WarriorShoebutton2", 3, kShoes),
         pick("WarriorShoebutton3", 4, kShoes),
         pick("WarriorShoebutton4", 5, kShoes),
         pick("WarriorShoebutton5", 6, kShoes),
         pick("WarriorShoebutton6", 7, kShoes),
         pick("WarriorShoebutton7", 8, kShoes),
         pick("WarriorShoebutton8", 9, kShoes),
         pick("WarriorShoebutton9", 10, kShoes),
         swap("WarriorShoeswapbutton2", kShoePairs),
    }},
    // Bonus items
    {.page = 9, .target = 11, .buttons = {
         roll("WarriorCat4random1", 5, kBonus1),
         roll("WarriorCat4random2", 5, kBonus2),
         roll("WarriorCat4random3", 5, kBonus3),
         roll("WarriorCat4random4", 5, kGloves),
         pick("WarriorBonusitembutton1", 2, kBonus1),
         pick("WarriorBonusitembutton2", 3, kBonus1),
         pick("WarriorBonusitembutton3", 4, kBonus1),
         pick("WarriorBonusitembutton4", 5, kBonus1),
         pick("WarriorBonusitem2button1", 2, kBonus2),
         pick("WarriorBonusitem2button2", 3, kBonus2),
         pick("WarriorBonusitem2button3", 4, kBonus2),
         pick("WarriorBonusitem2button4", 5, kBonus2),
         pick("WarriorBonusitem3button1", 2, kBonus3),
         pick("WarriorBonusitem3button2", 3, kBonus3),
         pick("WarriorBonusitem3button3", 4, kBonus3),
         pick("WarriorBonusitem3button4", 5, kBonus3),
         pick("WarriorBonusitem4button1", 2, kGloves),
         pick("WarriorBonusitem4button2", 3, kGloves),
         pick("WarriorBonusitem4button3", 4, kGloves),
         pick("WarriorBonusitem4button4", 5, kGloves),
         visibility("WarriorHairvisibilitybutton3", "WarriorHairback1", kHair),
         swap("WarriorSwapglovebutton2", kGlovePairs),
    }},
    // Effect and background
    {.page = 10, .target = 12, .buttons = {
         roll("WarriorCat5random1", 11, {"WarriorEffect"}),
         visibility("WarriorBlankbackgroundbutton", "WarriorBackground1", kBackground),
         pick("WarriorEffectbutton1", 2, {"WarriorEffect"}),
         pick("WarriorEffectbutton2", 3, {"WarriorEffect"}),
         pick("WarriorEffectbutton3", 4, {"WarriorEffect"}),
         pick("WarriorEffectbutton4", 5, {"WarriorEffect"}),
         pick("WarriorEffectbutton5", 6, {"WarriorEffect"}),
         pick("WarriorEffectbutton6", 7, {"WarriorEffect"}),
    }},
    // Background overlays
    {.page = 11, .target = 13, .buttons = {
         roll_each("WarriorCat5random2", 3, kOverlays),
         pick("WarriorBackgroundbutton2", 2, {"WarriorBackground4"}),
         pick("WarriorBackgroundbutton3", 2, {"WarriorBackground5"}),
         pick("WarriorBackgroundbutton4", 2, {"WarriorBackground6"}),
         pick("WarriorBackgroundbutton5", 2, {"WarriorBackground7"}),
         pick("WarriorBackgroundbutton6", 2, {"WarriorBackground8"}),
         pick("WarriorBackgroundbutton7", 2, {"WarriorBackground9"}),
         pick("WarriorBackgroundbutton8", 2, {"WarriorBackground10"}),
         pick("WarriorBackgroundbutton9", 2, {"WarriorBackground11"}),
    }},
};

// Rig children, bottom to top. Each depth partner holds the place its layer moves to when
// swapped: the shoe partners lie under the trousers and the trouser partners over the shoes
// (boots worn over the trousers or under them), the glove partners under the sleeves.
// A slot has as many frames as the highest frame that a button or a roll asks of it.
const std::vector<Slot> kSlots = {
    {.path = "WarriorBackground2", .part = "bgcolour", .layer = 1, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorBackground1", .part = "background", .layer = 1, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorBackground4", .part = "overlay", .layer = 1, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground5", .part = "overlay", .layer = 2, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground6", .part = "overlay", .layer = 3, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground7", .part = "overlay", .layer = 4, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground8", .part = "overlay", .layer = 5, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground9", .part = "overlay", .layer = 6, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground10", .part = "overlay", .layer = 7, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorBackground11", .part = "overlay", .layer = 8, .frames = 2, .meaning = Frames::Absent},
    {.path = "WarriorEffect", .part = "effect", .layer = 1, .frames = 10, .meaning = Frames::Absent},
    {.path = "WarriorHairback1", .part = "hairback", .layer = 1, .frames = 10, .meaning = Frames::Absent},
    {.path = "WarriorHairback2", .part = "hairback", .layer = 2, .frames = 10, .meaning = Frames::Absent},
    {.path = "WarriorSkincolor", .part = "skin", .layer = 1, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorShoe11", .part = "partner", .layer = 1, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorShoe22", .part = "partner", .layer = 2, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorBottomwear1", .part = "bottomwear", .layer = 1, .frames = 9, .meaning = Frames::Always},
    {.path = "WarriorBottomwear2", .part = "bottomwear", .layer = 2, .frames = 9, .meaning = Frames::Always},
    {.path = "WarriorShoe1", .part = "shoe", .layer = 1, .frames = 11, .meaning = Frames::Absent},
    {.path = "WarriorShoe2", .part = "shoe", .layer = 2, .frames = 11, .meaning = Frames::Absent},
    {.path = "WarriorBottomwear11", .part = "partner", .layer = 1, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorBottomwear22", .part = "partner", .layer = 2, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorBonusitem77", .part = "partner", .layer = 7, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorBonusitem88", .part = "partner", .layer = 8, .frames = 1, .meaning = Frames::Never},
    {.path = "WarriorTorso1", .part = "torso", .layer = 1, .frames = 9, .meaning = Frames::Always},
    {.path = "WarriorTorso2", .part = "torso", .layer = 2, .frames = 9, .meaning = Frames::Always},
    {.path = "WarriorCoat1", .part = "coat", .layer = 1, .frames = 10, .meaning = Frames::Absent},
    {.path = "WarriorCoat2", .part = "coat", .layer = 2, .frames = 10, .meaning = Frames::Absent},
    {.path = "WarriorCoat3", .part = "coat", .layer = 3, .frames = 10, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem7", .part = "bonus", .layer = 7, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem8", .part = "bonus", .layer = 8, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorEye1", .part = "eye", .layer = 1, .frames = 10, .meaning = Frames::Always},
    {.path = "WarriorEye2", .part = "eye", .layer = 2, .frames = 10, .meaning = Frames::Always},
    {.path = "WarriorEye3", .part = "eye", .layer = 3, .frames = 10, .meaning = Frames::Always},
    {.path = "WarriorEyebrow", .part = "eyebrow", .layer = 1, .frames = 10, .meaning = Frames::Always},
    {.path = "WarriorNose", .part = "nose", .layer = 1, .frames = 4, .meaning = Frames::Always},
    {.path = "WarriorMouth1", .part = "mouth", .layer = 1, .frames = 8, .meaning = Frames::Always},
    {.path = "WarriorMouth2", .part = "mouth", .layer = 2, .frames = 8, .meaning = Frames::Always},
    {.path = "WarriorExtra1", .part = "extra", .layer = 1, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorExtra2", .part = "extra", .layer = 2, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorExtra3", .part = "extra", .layer = 3, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorExtra4", .part = "extra", .layer = 4, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorExtra5", .part = "extra", .layer = 5, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorExtra6", .part = "extra", .layer = 6, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorExtra7", .part = "extra", .layer = 7, .frames = 2, .meaning = Frames::OnOff},
    {.path = "WarriorHairfront1", .part = "hairfront", .layer = 1, .frames = 9, .meaning = Frames::Always},
    {.path = "WarriorHairfront2", .part = "hairfront", .layer = 2, .frames = 9, .meaning = Frames::Always},
    {.path = "WarriorBonusitem1", .part = "bonus", .layer = 1, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem2", .part = "bonus", .layer = 2, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem3", .part = "bonus", .layer = 3, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem4", .part = "bonus", .layer = 4, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem5", .part = "bonus", .layer = 5, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorBonusitem6", .part = "bonus", .layer = 6, .frames = 5, .meaning = Frames::Absent},
    {.path = "WarriorWatermark", .part = "watermark", .layer = 1, .frames = 1, .meaning = Frames::Never},
};
// clang-format on

}  // namespace

// Gives access to the one Warrior object, which panels and the action tables share. Code that
// follows its pages must read the target field and not assume it equals the page number: page 3
// has target 4, page 6 has 9 and page 7 has 8.
const Character& warrior() {
  // The object stores the addresses of kPages and kSlots, so both must stay at namespace scope;
  // local vectors would be gone after the call. Their addresses are valid even before they are
  // filled, but their contents may be read only after static initialisation. The three strings are
  // matched by position, so swapping two of them would compile without complaint.
  static const Character c{"Warrior", "WarriorCharacter", "Warriorpanels2", &kPages, &kSlots};
  return c;
}

}  // namespace panels
