/*
 * Puts the Warrior's buttons through sequences of taps: layers that disagree beforehand, hidden
 * slots, swaps undone from another page, repeated page visits and slots taken out of the rig. Each
 * test opens the page that holds a button before tapping it, and queues random draws before a
 * roll. Results are read from the rig as frames, visibility and child order, and from the number
 * of clicks, which counts actions that ran to their end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels_fixture.h"

// The Warrior's buttons where a plausible slip would still look right on a single tap.
namespace {

using panels_test::WarriorScreen;

// WarriorHairback1 is the layer the hair switch reads; the other three take whatever state it is
// given.
const std::vector<std::string_view> kHair = {"WarriorHairback1", "WarriorHairback2", "WarriorHairfront1",
                                             "WarriorHairfront2"};
// WarriorBackground2 is left out on purpose: the blank-background button must not hide it.
const std::vector<std::string_view> kBackground = {"WarriorBackground1", "WarriorBackground4", "WarriorBackground5",
                                                   "WarriorBackground6", "WarriorBackground7", "WarriorBackground8",
                                                   "WarriorBackground9", "WarriorBackground10", "WarriorBackground11"};

// Child order is stacking order, bottom first. Comparing the whole list also catches a swap that
// shifts children it should leave alone.
std::vector<std::string> order(const rt::Clip& rig) {
  std::vector<std::string> out;
  for (const auto& c : rig.children()) out.push_back(c->name());
  return out;
}

TEST(WarriorPickOrRemove, ReadsOnlyTheFirstLayer) {
  struct Case {
    int back1, back2;  // what the two back-hair layers show before the tap on variant 2 (frame 3)
    int after;
  };
  // Variant 2 stands for frame 3. With 1/3 the first layer isn't wearing it, so both go to 3
  // although the second already shows it. With 3/5 the first layer is wearing it, so both go to 1.
  for (const Case& c : std::vector<Case>{{1, 3, 3}, {3, 5, 1}, {3, 1, 1}, {2, 3, 3}, {8, 8, 3}}) {
    SCOPED_TRACE(testing::Message() << c.back1 << "/" << c.back2);
    WarriorScreen s;
    s.page(4);
    s.slot("WarriorHairback1")->goto_and_stop(c.back1);
    s.slot("WarriorHairback2")->goto_and_stop(c.back2);
    ASSERT_EQ(s.tap("WarriorHairbackbutton2"), "");
    EXPECT_EQ(s.frame("WarriorHairback1"), c.after);
    EXPECT_EQ(s.frame("WarriorHairback2"), c.after);
  }
}

TEST(WarriorPickOrRemove, AnotherVariantReplacesAndTheSameOneRemoves) {
  WarriorScreen s;
  s.page(6);
  ASSERT_EQ(s.tap("WarriorCoatbutton5"), "");
  // Button k of the coat asks for frame k + 1, so this replaces frame 6 with 3 instead of taking
  // the coat off first.
  ASSERT_EQ(s.tap("WarriorCoatbutton2"), "");
  for (auto coat : {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}) EXPECT_EQ(s.frame(coat), 3) << coat;
  ASSERT_EQ(s.tap("WarriorCoatbutton2"), "");
  for (auto coat : {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}) EXPECT_EQ(s.frame(coat), 1) << coat;
  // A roll that happened to land on a variant's frame counts as wearing it.
  s.page(9);
  // The roll takes the whole part of draw times N: 0.5 x 5 = 2.5 gives 2, which is the frame of
  // variant 1. The tap on that variant then removes it.
  s.randoms({0.5});  // N 5: frame 2
  ASSERT_EQ(s.tap("WarriorCat4random4"), "");
  ASSERT_EQ(s.tap("WarriorBonusitem4button1"), "");
  EXPECT_EQ(s.frame("WarriorBonusitem7"), 1);
  EXPECT_EQ(s.frame("WarriorBonusitem8"), 1);
}

TEST(WarriorOnOff, AnyFrameButOneGoesOff) {
  WarriorScreen s;
  s.page(1);
  s.randoms({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
  ASSERT_EQ(s.tap("WarriorCat1random3"), "");
  EXPECT_EQ(s.frame("WarriorExtra5"), 2);
  ASSERT_EQ(s.tap("WarriorExtrabutton5"), "");
  EXPECT_EQ(s.frame("WarriorExtra5"), 1);
  // The neighbour keeps its rolled frame: the button switches its own extra and nothing else.
  EXPECT_EQ(s.frame("WarriorExtra4"), 2);
  // An overlay that a roll of 0 left on its first frame switches on.
  s.page(11);
  s.randoms({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  ASSERT_EQ(s.tap("WarriorCat5random2"), "");
  // Frame 1 is the off state, so the tap must read the frame now shown and not whether a roll has
  // happened.
  ASSERT_EQ(s.tap("WarriorBackgroundbutton3"), "");
  EXPECT_EQ(s.frame("WarriorBackground5"), 2);
}

TEST(WarriorVisibility, TheThreeHairButtonsAreOneSwitch) {
  WarriorScreen s;
  auto hair_shown = [&](bool shown) {
    for (auto slot : kHair) EXPECT_EQ(s.shown(slot), shown) << slot;
  };
  s.page(3);
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton1"), "");
  hair_shown(false);
  ASSERT_EQ(s.tap("WarriorHairfrontbutton4"), "");  // still dressing the hidden hair
  s.page(4);
  // Back-hair variant 6 is frame 7, while front-hair button 4 is frame 4: the front hair has no
  // empty state to skip.
  ASSERT_EQ(s.tap("WarriorHairbackbutton6"), "");
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton2"), "");
  hair_shown(true);
  EXPECT_EQ(s.frame("WarriorHairfront1"), 4);
  EXPECT_EQ(s.frame("WarriorHairback2"), 7);
  s.page(9);
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton3"), "");
  hair_shown(false);
  s.page(3);
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton1"), "");
  hair_shown(true);
  // Only the first back-hair layer is read: the others follow it whatever they were.
  s.slot("WarriorHairfront2")->set_visible(false);
  // Flipping each slot by itself would show WarriorHairfront2 here while hiding the other three.
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton1"), "");
  hair_shown(false);
  s.slot("WarriorHairfront2")->set_visible(true);
  // The mirror case: the front layer is already visible but the first back layer is hidden, so the
  // press shows all four.
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton1"), "");
  hair_shown(true);
}

TEST(WarriorVisibility, TheMouthHidesItsSecondLayerAlone) {
  WarriorScreen s;
  s.page(1);
  ASSERT_EQ(s.tap("WarriorMouthbutton9"), "");
  EXPECT_TRUE(s.shown("WarriorMouth1"));
  EXPECT_FALSE(s.shown("WarriorMouth2"));
  ASSERT_EQ(s.tap("WarriorMouthbutton3"), "");
  EXPECT_EQ(s.frame("WarriorMouth1"), 3);
  EXPECT_EQ(s.frame("WarriorMouth2"), 3);
  // The mouth's N is 8, and 0.95 x 8 = 7.6 gives frame 7.
  s.randoms({0.95});
  ASSERT_EQ(s.tap("WarriorCat1random2"), "");
  EXPECT_EQ(s.frame("WarriorMouth2"), 7);
  EXPECT_FALSE(s.shown("WarriorMouth2"));
  ASSERT_EQ(s.tap("WarriorMouthbutton9"), "");
  EXPECT_TRUE(s.shown("WarriorMouth2"));
  EXPECT_EQ(s.frame("WarriorMouth2"), 7);
}

// Hides the backgrounds and the hair, then changes their frames by rolls and buttons. The changes
// must be there once the backgrounds are shown again, with nothing made visible in between.
TEST(WarriorRolls, ChangeFramesOfHiddenSlotsWithoutShowingThem) {
  WarriorScreen s;
  s.page(10);
  ASSERT_EQ(s.tap("WarriorBlankbackgroundbutton"), "");
  for (auto slot : kBackground) EXPECT_FALSE(s.shown(slot)) << slot;
  EXPECT_TRUE(s.shown("WarriorBackground2"));  // the background colour stays
  s.randoms({0.95});
  ASSERT_EQ(s.tap("WarriorCat5random1"), "");
  s.page(11);
  s.randoms({0.9, 0.9, 0.1, 0.1, 0.9, 0.9, 0.1, 0.1});
  ASSERT_EQ(s.tap("WarriorCat5random2"), "");
  // The third draw, 0.1, left this overlay on frame 1, so two taps take it to 2 and back to 1.
  ASSERT_EQ(s.tap("WarriorBackgroundbutton4"), "");  // overlay 6: on, then off
  ASSERT_EQ(s.tap("WarriorBackgroundbutton4"), "");
  ASSERT_EQ(s.tap("WarriorBackgroundbutton5"), "");  // overlay 7: on from what the roll left
  for (auto slot : kBackground) EXPECT_FALSE(s.shown(slot)) << slot;
  s.page(3);
  ASSERT_EQ(s.tap("WarriorHairvisibilitybutton1"), "");
  s.randoms({0.95});
  ASSERT_EQ(s.tap("WarriorCat2random1"), "");
  EXPECT_EQ(s.frame("WarriorHairfront2"), 9);
  for (auto slot : kHair) EXPECT_FALSE(s.shown(slot)) << slot;

  s.page(10);
  ASSERT_EQ(s.tap("WarriorBlankbackgroundbutton"), "");
  for (auto slot : kBackground) EXPECT_TRUE(s.shown(slot)) << slot;
  EXPECT_EQ(s.frame("WarriorEffect"), 10);
  // Overlays 4 to 11 after the roll gave 2, 2, 1, 1, 2, 2, 1, 1. The two taps on overlay 6 cancel
  // out and the single tap on overlay 7 turns its 1 into 2.
  const std::vector<int> overlays = {2, 2, 1, 2, 2, 2, 1, 1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(s.frame("WarriorBackground" + std::to_string(i + 4)), overlays[i]) << i + 4;
}

// Tells rolls that draw for each slot from rolls that draw once and give all layers the same
// frame. Layers of one part must match, or the eye or coat would be put together from different
// variants.
TEST(WarriorRolls, ExtrasAndOverlaysDrawOncePerSlotOtherPartsOncePerTap) {
  struct Case {
    int page;
    std::string_view button;
    std::vector<double> draws;  // what the random source has ready
    size_t made;                // how many of them the tap takes
    std::vector<std::string> slots;
    std::vector<int> frames;
  };
  const std::vector<Case> cases = {
      {1, "WarriorCat1random3", {0.1, 0.9, 0.9, 0.5, 0.1, 0.5, 0.9}, 7,
       {"WarriorExtra1", "WarriorExtra2", "WarriorExtra3", "WarriorExtra4", "WarriorExtra5", "WarriorExtra6", "WarriorExtra7"},
       {1, 2, 2, 1, 1, 1, 2}},
      {11, "WarriorCat5random2", {0.9, 0.1, 0.9, 0.1, 0.9, 0.1, 0.9, 0.1}, 8,
       {"WarriorBackground4", "WarriorBackground5", "WarriorBackground6", "WarriorBackground7", "WarriorBackground8",
        "WarriorBackground9", "WarriorBackground10", "WarriorBackground11"},
       {2, 1, 2, 1, 2, 1, 2, 1}},
      {2, "WarriorCat11random2", {0.5, 0.95}, 1, {"WarriorEye1", "WarriorEye2", "WarriorEye3"}, {5, 5, 5}},
      {6, "WarriorCat3random3", {0.35, 0.95}, 1, {"WarriorCoat1", "WarriorCoat2", "WarriorCoat3"}, {3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button));
    WarriorScreen s;
    s.page(c.page);
    // Values are queued one by one, in the order the tap will consume them.
    for (double u : c.draws) s.h->next_randoms({u});
    // The counter runs from the start of the screen, so only the difference belongs to this tap.
    const size_t drawn = s.h->random.draws;
    ASSERT_EQ(s.tap(c.button), "");
    // The one-draw rows queue a second value on purpose. Eyes drawing per slot would show 0.5 x 11
    // = 5.5, frame 5, and then 0.95 x 11 = 10.45, frame 10.
    EXPECT_EQ(s.h->random.draws - drawn, c.made);
    for (size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(s.frame(c.slots[i]), c.frames[i]) << c.slots[i];
    EXPECT_EQ(s.clicks(), 1);
  }
}

TEST(WarriorRolls, ADrawOfZeroLandsOnTheFirstFrameAndTheFrameShownMayRepeat) {
  WarriorScreen s;
  s.page(8);
  s.randoms({0.95, 0.0, 0.0});
  ASSERT_EQ(s.tap("WarriorCat3random4"), "");
  // With N 12, 0.95 x 12 = 11.4 gives 11, while the highest shoe button asks for 10.
  EXPECT_EQ(s.frame("WarriorShoe1"), 11);  // past the buttons' frames
  ASSERT_EQ(s.tap("WarriorCat3random4"), "");
  EXPECT_EQ(s.frame("WarriorShoe1"), 1);
  EXPECT_EQ(s.frame("WarriorShoe2"), 1);
  // Frame 1 is drawn twice in a row. A roll doesn't look for a different frame, and a tap that
  // changes nothing visible still clicks.
  ASSERT_EQ(s.tap("WarriorCat3random4"), "");
  EXPECT_EQ(s.frame("WarriorShoe2"), 1);
  EXPECT_EQ(s.clicks(), 3);
}

TEST(WarriorSwaps, AreTrueExchangesThatEitherCopyUndoes) {
  struct Case {
    int page1;
    std::string_view copy1;
    int page2;
    std::string_view copy2;
    std::vector<std::pair<std::string, std::string>> pairs;
  };
  const std::vector<Case> cases = {
      {5, "WarriorBottomwearswapbutton1", 7, "WarriorBottomwearswapbutton2",
       {{"WarriorBottomwear1", "WarriorBottomwear11"}, {"WarriorBottomwear2", "WarriorBottomwear22"}}},
      {7, "WarriorSwapshoebutton1", 8, "WarriorShoeswapbutton2",
       {{"WarriorShoe1", "WarriorShoe11"}, {"WarriorShoe2", "WarriorShoe22"}}},
      {6, "WarriorSwapglovebutton1", 9, "WarriorSwapglovebutton2",
       {{"WarriorBonusitem7", "WarriorBonusitem77"}, {"WarriorBonusitem8", "WarriorBonusitem88"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.copy1));
    WarriorScreen s;
    const auto artwork = order(*s.rig);
    auto exchanged = artwork;
    // The expected order is built by exchanging names in the list. Both names must be in the rig,
    // since a find that misses returns end(), which iter_swap must not be given.
    for (const auto& [a, b] : c.pairs)
      std::iter_swap(std::find(exchanged.begin(), exchanged.end(), a), std::find(exchanged.begin(), exchanged.end(), b));
    s.page(c.page1);
    ASSERT_EQ(s.tap(c.copy1), "");
    EXPECT_EQ(order(*s.rig), exchanged);
    s.page(c.page2);
    ASSERT_EQ(s.tap(c.copy2), "");
    EXPECT_EQ(order(*s.rig), artwork);
    // Pressing one copy twice and then the other shows that neither keeps a state of its own: each
    // exchanges whatever order it finds.
    ASSERT_EQ(s.tap(c.copy2), "");
    EXPECT_EQ(order(*s.rig), exchanged);
    s.page(c.page1);
    // Two presses of the first copy go to the artwork order and back again, which brings the total
    // to five.
    ASSERT_EQ(s.tap(c.copy1), "");
    ASSERT_EQ(s.tap(c.copy1), "");
    EXPECT_EQ(order(*s.rig), exchanged) << "three presses in all leave it exchanged";
    EXPECT_EQ(s.clicks(), 5);
  }
}

TEST(WarriorSwaps, EachFlipsWhatLiesOverWhat) {
  struct Case {
    int page;
    std::string_view button;
    std::string_view layer, other;  // `layer` lies over `other` in the artwork; the swap turns that round
  };
  const std::vector<Case> cases = {
      {5, "WarriorBottomwearswapbutton1", "WarriorShoe1", "WarriorBottomwear1"},  // boots over the trousers
      {7, "WarriorSwapshoebutton1", "WarriorShoe2", "WarriorBottomwear2"},
      {6, "WarriorSwapglovebutton1", "WarriorBonusitem7", "WarriorTorso1"},  // gloves over the sleeves
      {9, "WarriorSwapglovebutton2", "WarriorBonusitem8", "WarriorCoat3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button));
    WarriorScreen s;
    // A greater depth lies on top. Checking the starting order first keeps the later comparison
    // from passing on artwork that was already the other way round.
    EXPECT_GT(s.depth(c.layer), s.depth(c.other));
    s.page(c.page);
    ASSERT_EQ(s.tap(c.button), "");
    EXPECT_LT(s.depth(c.layer), s.depth(c.other));
  }
}

TEST(WarriorSwaps, StayThroughButtonsAndRollsOfTheirParts) {
  WarriorScreen s;
  s.page(7);
  ASSERT_EQ(s.tap("WarriorSwapshoebutton1"), "");
  const auto swapped = order(*s.rig);
  // Buttons and rolls change frames, not places, so the exchanged order must outlast them. The
  // shoe tap on page 8 also covers the swapped slots themselves.
  ASSERT_EQ(s.tap("WarriorBottomwearbutton4"), "");
  s.randoms({0.3});
  ASSERT_EQ(s.tap("WarriorCat3random2"), "");
  s.page(8);
  ASSERT_EQ(s.tap("WarriorShoebutton2"), "");
  EXPECT_EQ(order(*s.rig), swapped);
}

// Plays nothing but remembers the nose's frame at the moment the click starts.
struct NoseAtClick : rt::SoundService {
  // Must be set before the first tap, because play() reads through it without a check.
  rt::Clip* nose = nullptr;
  std::vector<int> frames;
  int play(std::string_view) override {
    frames.push_back(nose->current_frame());
    // Handles count up from 1, so each sound gets its own.
    return static_cast<int>(frames.size());
  }
  void set_volume(int, double) override {}
  void stop(int) override {}
};

TEST(WarriorClick, OnePerTapAfterTheWholeAction) {
  WarriorScreen s;
  NoseAtClick sound;
  sound.nose = s.slot("WarriorNose");
  // Replaces the screen's own sound service, so the recorded frames stand in for clicks() here.
  // The recorder is a local and has to stay alive for all the taps below.
  s.h->stage().services().sound = &sound;
  for (int visit = 0; visit < 6; ++visit) {
    s.page(2);
    s.page(1);
  }
  ASSERT_EQ(s.tap("WarriorNosebutton3"), "");
  ASSERT_EQ(s.tap("WarriorNosebutton3"), "");  // the same frame again still clicks
  s.randoms({0.95});
  ASSERT_EQ(s.tap("WarriorCat1random1"), "");
  // The second tap sets the frame already shown, and the roll gives 0.95 x 5 = 4.75, frame 4. A
  // click played before the action would have recorded the old frame, and a handler wired on each
  // visit would have added entries.
  EXPECT_EQ(sound.frames, (std::vector<int>{3, 3, 4}));
}

TEST(WarriorClick, APickAfterManyVisitsActsOnce) {
  WarriorScreen s;
  for (int visit = 0; visit < 5; ++visit) {
    s.page(3);
    s.page(4);
  }
  // Pick-or-remove undoes itself, which makes it a good probe: an even number of handlers would
  // end on frame 1 instead of 4.
  ASSERT_EQ(s.tap("WarriorHairbackbutton3"), "");
  EXPECT_EQ(s.frame("WarriorHairback1"), 4);  // wired twice, it would have put it on and off again
  EXPECT_EQ(s.clicks(), 1);
}

// Takes one slot away and checks how far the action got. Slots are handled in order and what was
// done before the gap stays done; the click comes last, so it is lost.
TEST(WarriorClick, AMissingSlotEndsTheActionThereWithoutAClick) {
  struct Case {
    int page;
    std::string_view button, missing;
    std::vector<std::pair<std::string_view, int>> frames;  // what the steps before it left
  };
  const std::vector<Case> cases = {
      {1, "WarriorMouthbutton5", "WarriorMouth2", {{"WarriorMouth1", 5}}},
      {2, "WarriorEyebutton6", "WarriorEye2", {{"WarriorEye1", 6}, {"WarriorEye3", 1}}},
      {1, "WarriorCat1random3", "WarriorExtra3", {{"WarriorExtra1", 2}, {"WarriorExtra2", 2}, {"WarriorExtra4", 1}}},
      {4, "WarriorHairbackbutton5", "WarriorHairback1", {{"WarriorHairback2", 1}}},
      {3, "WarriorHairvisibilitybutton1", "WarriorHairback1", {}},
      {7, "WarriorSwapshoebutton1", "WarriorShoe22", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button));
    WarriorScreen s;
    s.page(c.page);
    // Done after the page is open and before the tap, so only the button's own handler meets the
    // gap.
    s.rig->remove_child(s.slot(c.missing));
    s.randoms({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
    auto artwork = order(*s.rig);
    // An empty result means that the tap reached the button, not that its action finished.
    ASSERT_EQ(s.tap(c.button), "");
    // In the back-hair case the missing layer is the one the action reads first, so even
    // WarriorHairback2 stays on frame 1. For the extras the two draws before the gap have landed
    // and WarriorExtra4 is untouched.
    for (const auto& [slot, frame] : c.frames) EXPECT_EQ(s.frame(slot), frame) << slot;
    EXPECT_EQ(s.clicks(), 0);
    if (c.button == "WarriorSwapshoebutton1") {
      // The first pair is exchanged; the second fails.
      EXPECT_LT(s.depth("WarriorShoe1"), s.depth("WarriorBottomwear1"));
    }
    // The switch reads WarriorHairback1 before it changes anything, so without it the other three
    // stay visible.
    if (c.button == "WarriorHairvisibilitybutton1") {
      for (auto slot : {"WarriorHairback2", "WarriorHairfront1", "WarriorHairfront2"}) EXPECT_TRUE(s.shown(slot));
    }
  }
}

}  // namespace
