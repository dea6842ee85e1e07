/*
 * Holds a table of what one tap on each Warrior button may change, and plays it against the
 * running panel. One test compares the table's page and button pairs with the panel's own. The
 * other gives each row a fresh screen, takes a snapshot of the rig's children, taps, and compares
 * a second snapshot: the slots a row names must change as its kind says, and the others must keep
 * frame, visibility and depth. Kinds that undo themselves get a second tap, which must bring back
 * the first snapshot.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "panels/characters.h"
#include "panels_fixture.h"

namespace {

using panels_test::WarriorScreen;

// What one tap on a Warrior button does to the rig, written from the Warrior's page tables.
enum class Does {
  Frame,   // the slots go to `frame` (rolls draw 0.95, so `frame` is N - 1)
  Toggle,  // the slots go to `frame`, and a second tap takes them back to frame 1
  Each,    // one draw per slot in order: `draws` in, `frames` out
  Hide,    // the slots hide together, and a second tap shows them again
  Swap,    // each pair trades stacking places, and a second tap puts them back
};

// Rows are filled by position, so the order of the fields is part of the table's format. A plain
// button stops after `frame`, while a swap has to spell out an empty slot list, a 0 and two empty
// lists to reach `pairs`. A new field belongs at the end, with a default, or the rows would shift.
struct Row {
  std::string_view button;
  // Counted from 1. The test opens this page before tapping, as a button of another page takes no
  // tap.
  int page;
  // Decides which of the fields below are read, how the slots are judged after the first tap, and
  // whether there is a second one.
  Does does;
  // For Each the order matters: slot i takes draw i and must end on frames[i]. For the other kinds
  // the slots share one outcome.
  std::vector<std::string_view> slots = {};
  // Read for Frame and Toggle only. It stays 0 in the other rows, which is never a frame to
  // expect, since frames count from 1.
  int frame = 0;
  // Queued before the tap. A Frame roll needs a single value however many layers it dresses, an
  // Each roll one per slot; buttons that don't roll leave it empty.
  std::vector<double> draws = {};
  // Each rows only, and it must be as long as `slots`, because the check indexes both with the
  // same i.
  std::vector<int> frames = {};
  // Swap rows only. Each pair names two slots that must end up at each other's former depth.
  std::vector<std::pair<std::string_view, std::string_view>> pairs = {};
};

// A roll's frame is the whole part of draw times N, so 0.95 gives N - 1 for the sizes used here:
// 0.95 x 5 = 4.75 gives 4 for the nose, 0.95 x 12 = 11.4 gives 11 for the shoes. Don't derive it
// from the buttons: back hair rolls to 7 though its buttons go up to 10, and shoes roll to 11
// though theirs stop at 10. Toggle buttons start at frame 2, because frame 1 is the state a second
// tap returns to.
const std::vector<Row> kRows = {
    // Page 1: nose, mouth, face extras
    {"WarriorCat1random1", 1, Does::Frame, {"WarriorNose"}, 4, {0.95}},
    {"WarriorCat1random2", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 7, {0.95}},
    {"WarriorCat1random3", 1, Does::Each, {"WarriorExtra1", "WarriorExtra2", "WarriorExtra3", "WarriorExtra4", "WarriorExtra5", "WarriorExtra6", "WarriorExtra7"}, 0, {0.9, 0.1, 0.5, 0.9, 0.5, 0.1, 0.9}, {2, 1, 1, 2, 1, 1, 2}},
    {"WarriorNosebutton1", 1, Does::Frame, {"WarriorNose"}, 1},
    {"WarriorNosebutton2", 1, Does::Frame, {"WarriorNose"}, 2},
    {"WarriorNosebutton3", 1, Does::Frame, {"WarriorNose"}, 3},
    {"WarriorNosebutton4", 1, Does::Frame, {"WarriorNose"}, 4},
    {"WarriorMouthbutton1", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 1},
    {"WarriorMouthbutton2", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 2},
    {"WarriorMouthbutton3", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 3},
    {"WarriorMouthbutton4", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 4},
    {"WarriorMouthbutton5", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 5},
    {"WarriorMouthbutton6", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 6},
    {"WarriorMouthbutton7", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 7},
    {"WarriorMouthbutton8", 1, Does::Frame, {"WarriorMouth1", "WarriorMouth2"}, 8},
    {"WarriorMouthbutton9", 1, Does::Hide, {"WarriorMouth2"}},
    {"WarriorExtrabutton1", 1, Does::Toggle, {"WarriorExtra1"}, 2},
    {"WarriorExtrabutton2", 1, Does::Toggle, {"WarriorExtra2"}, 2},
    {"WarriorExtrabutton3", 1, Does::Toggle, {"WarriorExtra3"}, 2},
    {"WarriorExtrabutton4", 1, Does::Toggle, {"WarriorExtra4"}, 2},
    {"WarriorExtrabutton5", 1, Does::Toggle, {"WarriorExtra5"}, 2},
    {"WarriorExtrabutton6", 1, Does::Toggle, {"WarriorExtra6"}, 2},
    {"WarriorExtrabutton7", 1, Does::Toggle, {"WarriorExtra7"}, 2},
    // Page 2: eyebrows and eyes
    {"WarriorCat11random1", 2, Does::Frame, {"WarriorEyebrow"}, 10, {0.95}},
    {"WarriorCat11random2", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 10, {0.95}},
    {"WarriorEyebrowbutton1", 2, Does::Frame, {"WarriorEyebrow"}, 1},
    {"WarriorEyebrowbutton2", 2, Does::Frame, {"WarriorEyebrow"}, 2},
    {"WarriorEyebrowbutton3", 2, Does::Frame, {"WarriorEyebrow"}, 3},
    {"WarriorEyebrowbutton4", 2, Does::Frame, {"WarriorEyebrow"}, 4},
    {"WarriorEyebrowbutton5", 2, Does::Frame, {"WarriorEyebrow"}, 5},
    {"WarriorEyebrowbutton6", 2, Does::Frame, {"WarriorEyebrow"}, 6},
    {"WarriorEyebrowbutton7", 2, Does::Frame, {"WarriorEyebrow"}, 7},
    {"WarriorEyebrowbutton8", 2, Does::Frame, {"WarriorEyebrow"}, 8},
    {"WarriorEyebutton1", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 1},
    {"WarriorEyebutton2", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 2},
    {"WarriorEyebutton3", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 3},
    {"WarriorEyebutton4", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 4},
    {"WarriorEyebutton5", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 5},
    {"WarriorEyebutton6", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 6},
    {"WarriorEyebutton7", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 7},
    {"WarriorEyebutton8", 2, Does::Frame, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, 8},
    // Page 3: front hair
    {"WarriorCat2random1", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 9, {0.95}},
    {"WarriorHairfrontbutton1", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 1},
    {"WarriorHairfrontbutton2", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 2},
    {"WarriorHairfrontbutton3", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 3},
    {"WarriorHairfrontbutton4", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 4},
    {"WarriorHairfrontbutton5", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 5},
    {"WarriorHairfrontbutton6", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 6},
    {"WarriorHairfrontbutton7", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 7},
    {"WarriorHairfrontbutton8", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 8},
    {"WarriorHairfrontbutton9", 3, Does::Frame, {"WarriorHairfront1", "WarriorHairfront2"}, 9},
    {"WarriorHairvisibilitybutton1", 3, Does::Hide, {"WarriorHairback1", "WarriorHairback2", "WarriorHairfront1", "WarriorHairfront2"}},
    // Page 4: back hair
    {"WarriorCat2random2", 4, Does::Frame, {"WarriorHairback1", "WarriorHairback2"}, 7, {0.95}},
    {"WarriorHairbackbutton1", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 2},
    {"WarriorHairbackbutton2", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 3},
    {"WarriorHairbackbutton3", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 4},
    {"WarriorHairbackbutton4", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 5},
    {"WarriorHairbackbutton5", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 6},
    {"WarriorHairbackbutton6", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 7},
    {"WarriorHairbackbutton7", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 8},
    {"WarriorHairbackbutton8", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 9},
    {"WarriorHairbackbutton9", 4, Does::Toggle, {"WarriorHairback1", "WarriorHairback2"}, 10},
    {"WarriorHairvisibilitybutton2", 4, Does::Hide, {"WarriorHairback1", "WarriorHairback2", "WarriorHairfront1", "WarriorHairfront2"}},
    // Page 5: torso
    {"WarriorCat3random1", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 9, {0.95}},
    {"WarriorTorsobutton1", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 1},
    {"WarriorTorsobutton2", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 2},
    {"WarriorTorsobutton3", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 3},
    {"WarriorTorsobutton4", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 4},
    {"WarriorTorsobutton5", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 5},
    {"WarriorTorsobutton6", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 6},
    {"WarriorTorsobutton7", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 7},
    {"WarriorTorsobutton8", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 8},
    {"WarriorTorsobutton9", 5, Does::Frame, {"WarriorTorso1", "WarriorTorso2"}, 9},
    {"WarriorBottomwearswapbutton1", 5, Does::Swap, {}, 0, {}, {}, {{"WarriorBottomwear1", "WarriorBottomwear11"}, {"WarriorBottomwear2", "WarriorBottomwear22"}}},
    // Page 6: coat
    {"WarriorCat3random3", 6, Does::Frame, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 9, {0.95}},
    {"WarriorCoatbutton1", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 2},
    {"WarriorCoatbutton2", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 3},
    {"WarriorCoatbutton3", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 4},
    {"WarriorCoatbutton4", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 5},
    {"WarriorCoatbutton5", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 6},
    {"WarriorCoatbutton6", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 7},
    {"WarriorCoatbutton7", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 8},
    {"WarriorCoatbutton8", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 9},
    {"WarriorCoatbutton9", 6, Does::Toggle, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, 10},
    {"WarriorSwapglovebutton1", 6, Does::Swap, {}, 0, {}, {}, {{"WarriorBonusitem7", "WarriorBonusitem77"}, {"WarriorBonusitem8", "WarriorBonusitem88"}}},
    // Page 7: bottomwear
    {"WarriorCat3random2", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 9, {0.95}},
    {"WarriorBottomwearbutton1", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 1},
    {"WarriorBottomwearbutton2", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 2},
    {"WarriorBottomwearbutton3", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 3},
    {"WarriorBottomwearbutton4", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 4},
    {"WarriorBottomwearbutton5", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 5},
    {"WarriorBottomwearbutton6", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 6},
    {"WarriorBottomwearbutton7", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 7},
    {"WarriorBottomwearbutton8", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 8},
    {"WarriorBottomwearbutton9", 7, Does::Frame, {"WarriorBottomwear1", "WarriorBottomwear2"}, 9},
    {"WarriorBottomwearswapbutton2", 7, Does::Swap, {}, 0, {}, {}, {{"WarriorBottomwear1", "WarriorBottomwear11"}, {"WarriorBottomwear2", "WarriorBottomwear22"}}},
    {"WarriorSwapshoebutton1", 7, Does::Swap, {}, 0, {}, {}, {{"WarriorShoe1", "WarriorShoe11"}, {"WarriorShoe2", "WarriorShoe22"}}},
    // Page 8: shoes
    {"WarriorCat3random4", 8, Does::Frame, {"WarriorShoe1", "WarriorShoe2"}, 11, {0.95}},
    {"WarriorShoebutton1", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 2},
    {"WarriorShoebutton2", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 3},
    {"WarriorShoebutton3", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 4},
    {"WarriorShoebutton4", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 5},
    {"WarriorShoebutton5", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 6},
    {"WarriorShoebutton6", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 7},
    {"WarriorShoebutton7", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 8},
    {"WarriorShoebutton8", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 9},
    {"WarriorShoebutton9", 8, Does::Toggle, {"WarriorShoe1", "WarriorShoe2"}, 10},
    {"WarriorShoeswapbutton2", 8, Does::Swap, {}, 0, {}, {}, {{"WarriorShoe1", "WarriorShoe11"}, {"WarriorShoe2", "WarriorShoe22"}}},
    // Page 9: bonus items
    {"WarriorCat4random1", 9, Does::Frame, {"WarriorBonusitem1", "WarriorBonusitem2"}, 4, {0.95}},
    {"WarriorCat4random2", 9, Does::Frame, {"WarriorBonusitem3", "WarriorBonusitem4"}, 4, {0.95}},
    {"WarriorCat4random3", 9, Does::Frame, {"WarriorBonusitem5", "WarriorBonusitem6"}, 4, {0.95}},
    {"WarriorCat4random4", 9, Does::Frame, {"WarriorBonusitem7", "WarriorBonusitem8"}, 4, {0.95}},
    {"WarriorBonusitembutton1", 9, Does::Toggle, {"WarriorBonusitem1", "WarriorBonusitem2"}, 2},
    {"WarriorBonusitembutton2", 9, Does::Toggle, {"WarriorBonusitem1", "WarriorBonusitem2"}, 3},
    {"WarriorBonusitembutton3", 9, Does::Toggle, {"WarriorBonusitem1", "WarriorBonusitem2"}, 4},
    {"WarriorBonusitembutton4", 9, Does::Toggle, {"WarriorBonusitem1", "WarriorBonusitem2"}, 5},
    {"WarriorBonusitem2button1", 9, Does::Toggle, {"WarriorBonusitem3", "WarriorBonusitem4"}, 2},
    {"WarriorBonusitem2button2", 9, Does::Toggle, {"WarriorBonusitem3", "WarriorBonusitem4"}, 3},
    {"WarriorBonusitem2button3", 9, Does::Toggle, {"WarriorBonusitem3", "WarriorBonusitem4"}, 4},
    {"WarriorBonusitem2button4", 9, Does::Toggle, {"WarriorBonusitem3", "WarriorBonusitem4"}, 5},
    {"WarriorBonusitem3button1", 9, Does::Toggle, {"WarriorBonusitem5", "WarriorBonusitem6"}, 2},
    {"WarriorBonusitem3button2", 9, Does::Toggle, {"WarriorBonusitem5", "WarriorBonusitem6"}, 3},
    {"WarriorBonusitem3button3", 9, Does::Toggle, {"WarriorBonusitem5", "WarriorBonusitem6"}, 4},
    {"WarriorBonusitem3button4", 9, Does::Toggle, {"WarriorBonusitem5", "WarriorBonusitem6"}, 5},
    {"WarriorBonusitem4button1", 9, Does::Toggle, {"WarriorBonusitem7", "WarriorBonusitem8"}, 2},
    {"WarriorBonusitem4button2", 9, Does::Toggle, {"WarriorBonusitem7", "WarriorBonusitem8"}, 3},
    {"WarriorBonusitem4button3", 9, Does::Toggle, {"WarriorBonusitem7", "WarriorBonusitem8"}, 4},
    {"WarriorBonusitem4button4", 9, Does::Toggle, {"WarriorBonusitem7", "WarriorBonusitem8"}, 5},
    {"WarriorHairvisibilitybutton3", 9, Does::Hide, {"WarriorHairback1", "WarriorHairback2", "WarriorHairfront1", "WarriorHairfront2"}},
    {"WarriorSwapglovebutton2", 9, Does::Swap, {}, 0, {}, {}, {{"WarriorBonusitem7", "WarriorBonusitem77"}, {"WarriorBonusitem8", "WarriorBonusitem88"}}},
    // Page 10: effect and background
    {"WarriorCat5random1", 10, Does::Frame, {"WarriorEffect"}, 10, {0.95}},
    {"WarriorBlankbackgroundbutton", 10, Does::Hide, {"WarriorBackground1", "WarriorBackground4", "WarriorBackground5", "WarriorBackground6", "WarriorBackground7", "WarriorBackground8", "WarriorBackground9", "WarriorBackground10", "WarriorBackground11"}},
    {"WarriorEffectbutton1", 10, Does::Toggle, {"WarriorEffect"}, 2},
    {"WarriorEffectbutton2", 10, Does::Toggle, {"WarriorEffect"}, 3},
    {"WarriorEffectbutton3", 10, Does::Toggle, {"WarriorEffect"}, 4},
    {"WarriorEffectbutton4", 10, Does::Toggle, {"WarriorEffect"}, 5},
    {"WarriorEffectbutton5", 10, Does::Toggle, {"WarriorEffect"}, 6},
    {"WarriorEffectbutton6", 10, Does::Toggle, {"WarriorEffect"}, 7},
    // Page 11: background overlays
    {"WarriorCat5random2", 11, Does::Each, {"WarriorBackground4", "WarriorBackground5", "WarriorBackground6", "WarriorBackground7", "WarriorBackground8", "WarriorBackground9", "WarriorBackground10", "WarriorBackground11"}, 0, {0.9, 0.1, 0.5, 0.9, 0.5, 0.1, 0.9, 0.5}, {2, 1, 1, 2, 1, 1, 2, 1}},
    {"WarriorBackgroundbutton2", 11, Does::Toggle, {"WarriorBackground4"}, 2},
    {"WarriorBackgroundbutton3", 11, Does::Toggle, {"WarriorBackground5"}, 2},
    {"WarriorBackgroundbutton4", 11, Does::Toggle, {"WarriorBackground6"}, 2},
    {"WarriorBackgroundbutton5", 11, Does::Toggle, {"WarriorBackground7"}, 2},
    {"WarriorBackgroundbutton6", 11, Does::Toggle, {"WarriorBackground8"}, 2},
    {"WarriorBackgroundbutton7", 11, Does::Toggle, {"WarriorBackground9"}, 2},
    {"WarriorBackgroundbutton8", 11, Does::Toggle, {"WarriorBackground10"}, 2},
    {"WarriorBackgroundbutton9", 11, Does::Toggle, {"WarriorBackground11"}, 2},
};

// What the tests can see of one child of the rig. Keeping the three values together lets a single
// comparison say that a slot was left entirely alone.
struct Look {
  int frame;
  bool shown;
  // The child's place among its siblings. It changes when another child is moved past it, not only
  // when the slot itself is moved.
  int depth;
  // Compares all the fields, so one added later takes part without further work. The map
  // comparison at the end of the button test relies on it too.
  bool operator==(const Look&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which
  // would otherwise show the raw bytes of the struct.
  friend void PrintTo(const Look& l, std::ostream* os) {
    *os << "frame " << l.frame << (l.shown ? ", shown" : ", hidden") << ", depth " << l.depth;
  }
};

// Copies the state out of the rig, so a snapshot stays as it was while later taps change the
// clips. Only direct children are visited. The map is keyed by name, so children that share a
// name, unnamed ones included, share one entry, and the last one visited fills it.
std::map<std::string, Look> looks(const rt::Clip& rig) {
  std::map<std::string, Look> out;
  for (const auto& c : rig.children()) out[c->name()] = {c->current_frame(), c->visible(), rig.depth_of(c.get())};
  return out;
}

// The names a row is allowed to change. They are judged by the row's own rule, and the other
// children by full equality with the earlier snapshot.
std::set<std::string> touched(const Row& row) {
  // Makes owned strings out of the views, to match the keys that looks() uses.
  std::set<std::string> out(row.slots.begin(), row.slots.end());
  // A swap moves both partners, so both have to be exempt from the check for unchanged children.
  for (const auto& [a, b] : row.pairs) out.insert({std::string(a), std::string(b)});
  return out;
}

// Compares both ways: a panel button without a row fails just like a row without a button. Adding
// a button therefore means adding its row and raising both counts.
TEST(WarriorPanel, HoldsExactlyTheButtonsOfItsPageTables) {
  // The page is part of the key, so a button that exists but sits on another page than its row
  // says is a mismatch.
  std::set<std::pair<int, std::string_view>> tabled, built;
  for (const Row& row : kRows) tabled.insert({row.page, row.button});
  for (const auto& page : *panels::warrior().pages)
    for (const auto& b : page.buttons) built.insert({page.page, b.name});
  EXPECT_EQ(kRows.size(), 147u);
  // A set drops repeats. Were one row entered twice in place of another, the table would still
  // count 147 but the set only 146.
  EXPECT_EQ(tabled.size(), 147u);
  EXPECT_EQ(built, tabled);
}

// For Frame rows the slots are first moved to frame 2, or to 3 when the row expects 2.
// WarriorNosebutton1 thus has to bring the nose from 2 to 1, and WarriorNosebutton2 from 3 to 2.
TEST(WarriorPanel, EveryButtonDoesWhatItsRowSays) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.button));
    // A new screen for each row keeps frames, swaps and click counts of one button from leaking
    // into the next.
    WarriorScreen s;
    ASSERT_TRUE(s.h);
    s.page(row.page);
    // Set buttons and rolls start from another frame, so a tap that did nothing shows.
    if (row.does == Does::Frame)
      for (auto slot : row.slots) s.slot(slot)->goto_and_stop(row.frame == 2 ? 3 : 2);
    // Queued in table order, so the first slot of an Each row gets the first value.
    for (double u : row.draws) s.h->next_randoms({u});
    // Taken after the starting frames are set and just before the tap, so any difference from here
    // on comes from the button. Toggle slots are left at their initial frame, which has to be 1
    // for the undo check at the end to hold.
    const auto before = looks(*s.rig);

    ASSERT_EQ(s.tap(row.button), "");
    // The click sounds when the action is complete, so exactly one also shows that no step was cut
    // short and that no second handler ran.
    EXPECT_EQ(s.clicks(), 1);
    // Not const, because the lookups below use operator[]. A slot that had vanished would read as
    // frame 0, which no row expects.
    auto after = looks(*s.rig);
    // Goes by index rather than by element, since Each rows look up the expected frame at the same
    // position.
    for (size_t i = 0; i < row.slots.size(); ++i) {
      std::string slot(row.slots[i]);
      switch (row.does) {
        case Does::Frame:
        // After one tap a toggle looks like a plain set. What tells them apart is the second tap
        // further down.
        case Does::Toggle:
          EXPECT_EQ(after[slot].frame, row.frame) << slot;
          break;
        case Does::Each:
          // In the row of WarriorCat1random3 the fourth slot gets 0.9 and must show 2, while the
          // third and fifth get 0.5 and must show 1. A shared draw or a shifted order breaks the
          // pattern.
          EXPECT_EQ(after[slot].frame, row.frames[i]) << slot;
          break;
        case Does::Hide:
          // WarriorMouthbutton9 names only the second mouth layer. The first one falls under the
          // check for unchanged children and so has to stay visible.
          EXPECT_FALSE(after[slot].shown) << slot;
          break;
        // Swap rows have no slots, so the loop never gets here; the case completes the switch.
        // Their pairs are checked next.
        case Does::Swap:
          break;
      }
    }
    for (const auto& [a, b] : row.pairs) {
      // Were a at depth 4 and b at 9, they must now be at 9 and 4. Taking a out and putting it
      // back at 9 would instead push the children between them down by one, and the loop after
      // this one would report those.
      EXPECT_EQ(after[std::string(a)].depth, before.at(std::string(b)).depth) << a;
      EXPECT_EQ(after[std::string(b)].depth, before.at(std::string(a)).depth) << b;
    }
    const auto mine = touched(row);
    // Runs over the earlier snapshot, so a child that a tap removed is noticed as well: its entry
    // in `after` is an empty look.
    for (const auto& [name, look] : before) {
      if (mine.count(name)) continue;
      // Equality covers all three values, so a button that hides, restacks or redraws a neighbour
      // fails here with that neighbour's name.
      EXPECT_EQ(after[name], look) << name << " changed";
    }

    // Frame and Each rows are left out because a second tap doesn't undo them: a set button asks
    // for the same frame again, and a roll would need new draws.
    if (row.does == Does::Toggle || row.does == Does::Hide || row.does == Does::Swap) {
      ASSERT_EQ(s.tap(row.button), "");
      // The tap that undoes is a full action of its own and clicks too.
      EXPECT_EQ(s.clicks(), 2);
      // Compares the whole map rather than the row's slots, so frames, visibility, depths and the
      // set of names must all be back where they were. For a toggle that means frame 1 again, for
      // a swap the original stacking.
      EXPECT_EQ(looks(*s.rig), before) << "a second tap should undo the first";
    }
  }
}

}  // namespace
