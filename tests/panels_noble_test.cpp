/*
 * Taps buttons on the Noble's panel, and on the strips inside it, and compares his rig before and
 * after. Tests of a single feature use a Screen, whose tap() takes either a button of the page or
 * a strip and a button within it; an empty result means the tap landed. The tests that depend on
 * moving between pages through the app's own buttons use an App. The number of clicks is checked
 * next to the frames, because toggles and page 11 must act without a sound. Looks taken at the
 * start or midway serve as the reference for what must not have changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panels_character_fixture.h"

// The Noble's items panel: the variant strips, the silent page 11, the eight-layer hair switch,
// the shared swaps, his page walk and every button against the rule of its kind.
namespace {

using panels_chars_test::App;
using panels_chars_test::Colour;
using panels_chars_test::Screen;

// The layers the hair switches move together. The first entry is the one whose visibility they
// read; the tail partners NobleHairtail11 and NobleHairtail22 are left out because the switches
// must not touch them.
const std::vector<std::string_view> kHair = {"NobleHairback1",  "NobleHairback2",  "NobleHairfront1",  "NobleHairfront2",
                                             "NobleHairtail1",  "NobleHairtail2",  "NobleHairstrand1", "NobleHairstrand2"};

TEST(NoblePanel, EveryButtonFollowsTheRuleOfItsKind) { panels_chars_test::check_every_button(panels::noble()); }

TEST(NoblePanel, ItsRowsKeepTheRulesOfTheirKinds) { panels_chars_test::check_table_rules(panels::noble()); }

TEST(NobleStrips, AToggleFlipsItsStripWithoutAClickAndEachFrameOffersItsOwnButtons) {
  struct Case {
    int page;
    std::string_view strip, toggle, first, second;  // a frame-1 button and a frame-2 button
    std::string_view slot;
    int first_frame, second_frame;
  };
  // Frames are written out because the button number doesn't give them: NobleHairfrontbutton9
  // lands on frame 9, but NobleHairbackbutton9 lands on 10. The strip named NobleBonusitem3 frames
  // the slot NobleBonusitem6.
  const std::vector<Case> cases = {
      {2, "NobleEye", "NobleEyebutton", "NobleEyebutton10", "NobleEyebutton11", "NobleEye3", 10, 11},
      {3, "NobleHairfront", "NobleHairfrontbutton", "NobleHairfrontbutton9", "NobleHairfrontbutton11", "NobleHairfront2", 9, 11},
      {4, "NobleHairback", "NobleHairbackbutton", "NobleHairbackbutton9", "NobleHairbackbutton10", "NobleHairback2", 10, 11},
      {8, "NobleCoat", "NobleCoatbutton", "NobleCoatbutton9", "NobleCoatbutton13", "NobleCoat4", 10, 14},
      {9, "NobleShoe", "NobleShoebutton", "NobleShoebutton1", "NobleShoebutton10", "NobleShoe2", 2, 11},
      {10, "NobleBonusitem", "NobleBonusitembutton", "NobleBonusitembutton5", "NobleBonusitembutton6", "NobleBonusitem2", 6, 7},
      {10, "NobleBonusitem3", "NobleBonusitem3button", "NobleBonusitem3button1", "NobleBonusitem3button6", "NobleBonusitem6", 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.strip));
    // A new Screen for each row starts the click count at zero and every strip on its first frame.
    Screen s(panels::noble());
    ASSERT_TRUE(s.h);
    s.page(c.page);
    rt::Clip* strip = s.strip(c.strip);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->current_frame(), 1) << "a strip shows its first frame when its page shows it";
    // The slot starts on frame 1, which no row expects, so the frames checked below have to come
    // from the taps.
    s.put({c.slot}, 1);
    EXPECT_NE(s.tap(c.strip, c.second), "") << "the second frame's button is not there yet";
    // The button can already be found as a child of the strip here, so its missing handler is
    // checked as well as the tap that fails.
    EXPECT_EQ(strip->child(c.second)->events().count("click"), 0u) << "only the strip's second frame wires it";
    ASSERT_EQ(s.tap(c.strip, c.first), "");
    EXPECT_EQ(s.frame(c.slot), c.first_frame);
    EXPECT_EQ(s.clicks(), 1);

    // Taken after the first button has changed the slot, so the comparison below covers the toggle
    // alone.
    const auto rig = s.looks();
    ASSERT_EQ(s.tap(c.toggle), "");
    EXPECT_EQ(strip->current_frame(), 2);
    EXPECT_EQ(s.clicks(), 1) << "the toggle plays no click";
    EXPECT_EQ(s.looks(), rig) << "the toggle touches nothing of the rig";
    EXPECT_NE(s.tap(c.strip, c.first), "") << "the first frame's buttons have gone";
    ASSERT_EQ(s.tap(c.strip, c.second), "");
    EXPECT_EQ(s.frame(c.slot), c.second_frame);
    EXPECT_EQ(s.clicks(), 2);

    // The flip back is silent too, so the count stays at the two clicks of the strip's own
    // buttons.
    ASSERT_EQ(s.tap(c.toggle), "");
    EXPECT_EQ(strip->current_frame(), 1);
    EXPECT_EQ(s.clicks(), 2);
  }
}

TEST(NobleStrips, TheStripNamedLikeARigSlotAndTheSlotNeverTouchEachOther) {
  Screen s(panels::noble());
  ASSERT_TRUE(s.h);
  s.page(10);
  // Both slots start on frame 1 so that frame 4 further down shows a real change.
  s.put({"NobleBonusitem3", "NobleBonusitem4"}, 1);
  const auto rig = s.looks();
  // The strip toggle flips the panel's strip; the rig slot of the same name keeps its frame.
  ASSERT_EQ(s.tap("NobleBonusitem3button"), "");
  // Two clips share this name, one under the panel and one under the rig. Each lookup has to start
  // from its own parent, or a toggle would change what he wears.
  EXPECT_EQ(s.strip("NobleBonusitem3")->current_frame(), 2);
  EXPECT_EQ(s.looks(), rig);
  // The group 2 buttons frame the rig slot and leave the strip where it is.
  ASSERT_EQ(s.tap("NobleBonusitem2button3"), "");
  EXPECT_EQ(s.frame("NobleBonusitem3"), 4);
  EXPECT_EQ(s.frame("NobleBonusitem4"), 4);
  EXPECT_EQ(s.strip("NobleBonusitem3")->current_frame(), 2);
  // The strip's own buttons frame bonus item group 3.
  ASSERT_EQ(s.tap("NobleBonusitem3", "NobleBonusitem3button6"), "");
  EXPECT_EQ(s.frame("NobleBonusitem5"), 7);
  EXPECT_EQ(s.frame("NobleBonusitem6"), 7);
  // The strip's button moved slots 5 and 6 to frame 7, while the slot that shares the strip's name
  // keeps the 4 it got from the group 2 button.
  EXPECT_EQ(s.frame("NobleBonusitem3"), 4);
  // The page's two strips flip independently.
  EXPECT_EQ(s.strip("NobleBonusitem")->current_frame(), 1);
}

TEST(NoblePageEleven, ActsWithoutASoundAndLeavesGotocolorsAsItWas) {
  App a;
  ASSERT_TRUE(a.h);
  ASSERT_EQ(a.tap("Playgame3"), "");
  ASSERT_EQ(a.tap("Panels1.Panelsbutton4"), "");  // page 10
  rt::Clip* go = a.h->find("Panels2.Gotocolors");
  // Hidden on page 10, before the move, so that page 11 would be caught if it showed the clip.
  go->set_visible(false);
  ASSERT_EQ(a.tap("Panels2.Nextbutton"), "");
  ASSERT_EQ(a.page_of(panels::noble()), 11);
  EXPECT_FALSE(go->visible()) << "page 11 leaves Gotocolors alone";
  EXPECT_EQ(a.colour(), (Colour{14, 14}));

  // With the sound on, none of the thirteen buttons plays the click.
  ASSERT_EQ(a.h->num("Togglesoundstate"), 1);
  const std::string panel = "Panels2.Noblepanels2.";
  auto clicks = [&] {
    return std::count_if(a.h->sound.events.begin(), a.h->sound.events.end(),
                         [](const std::string& e) { return e.rfind("play _1Mainbuttons", 0) == 0; });
  };
  rt::Clip* rig = a.h->find("NobleCharacter");
  // The taps that led here may have played clicks of their own, so later counts are measured from
  // this point.
  const auto heard = clicks();
  const int glove = rig->depth_of(rig->child("NobleBonusitem10"));
  // Two numbers are queued, one for each of the two rolls tapped first.
  a.h->next_randoms({0.99, 0.99});
  for (auto b : {"NobleCat4random4", "NobleCat4random5", "NobleBonusitem4button2", "NobleBonusitem5button4",
                 "NobleSwapglovebutton2"})
    ASSERT_EQ(a.tap(panel + b), "") << b;
  EXPECT_EQ(clicks(), heard);
  // Read after the rolls and the numbered buttons have run, so these frames are the end of the
  // whole sequence and not the result of a roll by itself.
  EXPECT_EQ(rig->child("NobleBonusitem9")->current_frame(), 3);
  EXPECT_EQ(rig->child("NobleBonusitem11")->current_frame(), 5);
  EXPECT_NE(rig->depth_of(rig->child("NobleBonusitem10")), glove);

  // The same glove swap from page 8 clicks, and undoes page 11's.
  a.h->find("Panels2.Noblepanels2")->goto_and_stop(8);
  EXPECT_TRUE(go->visible()) << "page 8 shows Gotocolors again";
  ASSERT_EQ(a.tap(panel + "NobleSwapglovebutton1"), "");
  EXPECT_EQ(clicks(), heard + 1);
  EXPECT_EQ(rig->depth_of(rig->child("NobleBonusitem10")), glove);
}

TEST(NobleHair, TheThreeSwitchesReadTheFirstBackLayerAndLeaveTheTailPartners) {
  Screen s(panels::noble());
  ASSERT_TRUE(s.h);
  // The two partners are set to opposite states, so a switch that showed or hid both would change
  // at least one of them.
  s.slot("NobleHairtail11")->set_visible(true);
  s.slot("NobleHairtail22")->set_visible(false);  // the partners keep whatever they had
  s.page(3);
  ASSERT_EQ(s.tap("NobleHairvisibilitybutton1"), "");
  for (auto p : kHair) EXPECT_FALSE(s.shown(p)) << p;
  // Page 4's switch reads only the first back layer: shown again by hand, it hides all eight.
  s.slot("NobleHairback1")->set_visible(true);
  s.page(4);
  ASSERT_EQ(s.tap("NobleHairvisibilitybutton2"), "");
  for (auto p : kHair) EXPECT_FALSE(s.shown(p)) << p;
  s.page(5);
  ASSERT_EQ(s.tap("NobleHairvisibilitybutton3"), "");
  // Page 4 left the first back layer hidden, so this switch reads hidden and shows all eight.
  for (auto p : kHair) EXPECT_TRUE(s.shown(p)) << p;
  EXPECT_TRUE(s.shown("NobleHairtail11"));
  EXPECT_FALSE(s.shown("NobleHairtail22"));
}

TEST(NobleSwaps, TheCopiesOnTwoPagesShareOneStackingOrder) {
  struct Case {
    int page1;
    std::string_view first;
    int page2;
    std::string_view second;
    std::string_view layer, partner;
  };
  // Button names are matched as they are spelled, and the pattern differs from row to row. The
  // number isn't the page order either: the tail's button 2 is on page 4 and its unnumbered copy
  // on page 5.
  for (const Case& c : std::vector<Case>{{4, "NobleSwaptailbutton2", 5, "NobleSwaptailbutton", "NobleHairtail1", "NobleHairtail11"},
                                         {6, "NobleBottomwearswapbutton1", 7, "NobleBottomwearswapbutton2", "NobleBottomwear2", "NobleBottomwear22"},
                                         {7, "NobleSwapshoebutton1", 9, "NobleShoeswapbutton2", "NobleShoe1", "NobleShoe11"},
                                         {8, "NobleSwapnecklacebutton1", 10, "NobleSwapnecklacebutton2", "NobleBonusitem6", "NobleBonusitem66"},
                                         {8, "NobleSwapglovebutton1", 11, "NobleSwapglovebutton2", "NobleBonusitem11", "NobleBonusitem111"}}) {
    SCOPED_TRACE(std::string(c.first));
    Screen s(panels::noble());
    ASSERT_TRUE(s.h);
    const auto start = s.looks();
    s.page(c.page1);
    ASSERT_EQ(s.tap(c.first), "");
    // Shows that the first tap really moved the layer. Without it, two taps that did nothing would
    // also end with the starting looks.
    EXPECT_EQ(s.depth(c.layer), start.at(std::string(c.partner)).depth);
    s.page(c.page2);
    ASSERT_EQ(s.tap(c.second), "");
    EXPECT_EQ(s.looks(), start);
  }
}

TEST(NoblePanel, EachPageSelectsItsTargetPageAndTheNoblesCode) {
  // Indexed by page - 1. The targets don't rise evenly: page 11 selects 14 with code 14, and page
  // 12 goes back to target 12 with code 15.
  const std::vector<Colour> want = {{1, 1},  {2, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},
                                    {8, 9},  {9, 10},  {10, 11}, {11, 12}, {14, 14}, {12, 15}};
  App a;
  ASSERT_TRUE(a.h);
  ASSERT_EQ(a.tap("Playgame3"), "");
  EXPECT_EQ(a.colour(), (Colour{1, 1}));
  // Page 1 is checked right after the panel opens, so the walk begins with the tap that leads to
  // page 2.
  for (int page = 2; page <= 12; ++page) {
    ASSERT_EQ(a.tap("Panels2.Nextbutton"), "") << "to page " << page;
    ASSERT_EQ(a.page_of(panels::noble()), page);
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
}

}  // namespace
