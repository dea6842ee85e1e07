/*
 * Checks the Science panel partly through shared checkers that take its button tables, and partly
 * with scenarios for what is special to this character. A scenario puts the rig into a known
 * state, opens a page where needed, taps buttons and compares frames, visibility, depths or click
 * counts. Random draws are queued before the tap that uses them. The last test works on a whole
 * App rather than a Screen, because it follows navigation buttons and the colour state they leave
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels_character_fixture.h"

// The Science character's items panel: the first piercing, the ears inside the skin clip, the
// strand and tail swaps spread over several pages, the page walk and every button by its kind.
namespace {

using panels_chars_test::App;
using panels_chars_test::Colour;
using panels_chars_test::Screen;

TEST(SciencePanel, EveryButtonFollowsTheRuleOfItsKind) { panels_chars_test::check_every_button(panels::science()); }

TEST(SciencePanel, ItsRowsKeepTheRulesOfTheirKinds) { panels_chars_test::check_table_rules(panels::science()); }

TEST(SciencePanel, TheFirstPiercingIsOneSlotWornThreeWays) {
  panels_chars_test::check_first_piercing(
      panels::science(), {.page = 2,
                          .on_off = "SciencePiercingbutton1",
                          .from_none3 = "SciencePiercingbutton2",
                          .from_none4 = "SciencePiercingbutton3",
                          .slot = "SciencePiercing1",
                          .second = "SciencePiercing2",
                          .third = "SciencePiercing3",
                          .roll = "ScienceCat11random2"});
}

TEST(SciencePanel, TheEarsLiveInTheSkinClipAndRollWithTheExtras) {
  Screen s(panels::science());
  ASSERT_TRUE(s.h);
  // The ears are a child of the skin clip, so changing them must leave the parent's own frame as
  // it was.
  const int skin = s.frame("ScienceSkincolor");
  s.put({"ScienceSkincolor.ScienceEars"}, 1);
  ASSERT_EQ(s.tap("ScienceExtrabutton5"), "");
  EXPECT_EQ(s.frame("ScienceSkincolor.ScienceEars"), 2);
  EXPECT_EQ(s.frame("ScienceSkincolor"), skin);
  for (auto extra : {"ScienceExtra1", "ScienceExtra2", "ScienceExtra3", "ScienceExtra4"}) EXPECT_EQ(s.frame(extra), 1) << extra;
  // Five draws: four extras, then the ears.
  s.randoms({0.1, 0.1, 0.1, 0.1, 0.9});
  // In both rolls the ears get the opposite of the extras: 0.9 gives frame 2, while 0.1 and 0.5
  // give frame 1. Ears fed by one of the first four draws would therefore show the wrong frame
  // each time.
  ASSERT_EQ(s.tap("ScienceCat1random6"), "");
  EXPECT_EQ(s.frame("ScienceExtra4"), 1);
  EXPECT_EQ(s.frame("ScienceSkincolor.ScienceEars"), 2);
  s.randoms({0.9, 0.9, 0.9, 0.9, 0.5});
  ASSERT_EQ(s.tap("ScienceCat1random6"), "");
  EXPECT_EQ(s.frame("ScienceExtra4"), 2);
  EXPECT_EQ(s.frame("ScienceSkincolor.ScienceEars"), 1);
  EXPECT_EQ(s.frame("ScienceSkincolor"), skin);
}

TEST(SciencePanel, TheSwapButtonsOfOnePartAreOneSwitchOnEveryPage) {
  struct Press {
    int page;
    std::string_view button;
  };
  // `swapped` follows from the number of presses, whichever pages they come from: an even number
  // restores the order, an odd number exchanges it.
  struct Case {
    std::vector<Press> presses;
    bool swapped;  // the strands (or tails) exchanged with their partners afterwards
    std::string_view layer, partner, untouched;
  };
  const std::vector<Case> cases = {
      {{{4, "ScienceSwapstrandbutton2"}, {7, "Scienceswapstrands3"}}, false, "ScienceHairstrand1", "ScienceHairstrand11", "ScienceHairtail1"},
      {{{4, "ScienceSwapstrandbutton2"}, {6, "ScienceSwapstrandbutton"}, {7, "Scienceswapstrands3"}}, true, "ScienceHairstrand2", "ScienceHairstrand22", "ScienceHairtail2"},
      {{{5, "ScienceSwaptailbutton2"}, {6, "ScienceSwaptailbutton"}}, false, "ScienceHairtail1", "ScienceHairtail11", "ScienceHairstrand1"},
      {{{6, "ScienceSwaptailbutton"}}, true, "ScienceHairtail2", "ScienceHairtail22", "ScienceHairstrand2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.presses.back().button) + " after " + std::to_string(c.presses.size() - 1) + " others");
    Screen s(panels::science());
    ASSERT_TRUE(s.h);
    const auto start = s.looks();
    for (const Press& p : c.presses) {
      s.page(p.page);
      ASSERT_EQ(s.tap(p.button), "");
    }
    // In the second case three presses on pages 4, 6 and 7 must leave ScienceHairstrand2 at the
    // depth ScienceHairstrand22 had at the start. After an even number the layer must be back at
    // its own depth.
    EXPECT_EQ(s.depth(c.layer), start.at(std::string(c.swapped ? c.partner : c.layer)).depth);
    EXPECT_EQ(s.depth(c.untouched), start.at(std::string(c.untouched)).depth);
    EXPECT_EQ(s.clicks(), static_cast<int>(c.presses.size()));
  }
}

TEST(SciencePanel, TheSecondMouthLayerHidesAloneAndKeepsTakingFrames) {
  Screen s(panels::science());
  ASSERT_TRUE(s.h);
  s.page(2);
  ASSERT_EQ(s.tap("ScienceMouthbutton11"), "");
  EXPECT_FALSE(s.shown("ScienceMouth2"));
  EXPECT_TRUE(s.shown("ScienceMouth1"));
  // Frame and visibility are independent: this moves the hidden layer to frame 4 without showing
  // it.
  ASSERT_EQ(s.tap("ScienceMouthbutton4"), "");
  EXPECT_EQ(s.frame("ScienceMouth2"), 4);
  EXPECT_FALSE(s.shown("ScienceMouth2"));
  ASSERT_EQ(s.tap("ScienceMouthbutton11"), "");
  EXPECT_TRUE(s.shown("ScienceMouth2"));
}

TEST(SciencePanel, EachPageSelectsItsTargetPageAndTheScienceCode) {
  // Indexed by page - 1: the target page, then the code kept in colorselection. Neither can be
  // derived from the page number, as page 12 wants {11, 12} and page 13 wants {12, 15}.
  const std::vector<Colour> want = {{1, 1},  {3, 2},   {2, 4},  {4, 5},   {5, 6},   {6, 7},  {7, 59},
                                    {8, 8},  {9, 9},   {10, 10}, {13, 11}, {11, 12}, {12, 15}};
  App a;
  ASSERT_TRUE(a.h);
  ASSERT_EQ(a.tap("Playgame4"), "");
  EXPECT_EQ(a.colour(), (Colour{1, 1}));
  for (int page = 2; page <= 13; ++page) {
    ASSERT_EQ(a.tap("Panels2.Nextbutton"), "") << "to page " << page;
    ASSERT_EQ(a.page_of(panels::science()), page);
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
  // Tab 4 lands on page 12 from the last page; asked again it finds the page shown and runs nothing.
  ASSERT_EQ(a.tap("Panels1.Panelsbutton4"), "");
  EXPECT_EQ(a.colour(), (Colour{11, 12}));
  // Page 12's script would write 12, so a planted 13 that survives shows that it didn't run.
  a.h->find("Panels2color")->members().set("colorselection", 13.0);
  ASSERT_EQ(a.tap("Panels1.Panelsbutton4"), "");
  EXPECT_EQ(a.colour(), (Colour{11, 13})) << "a tab landing on the page shown runs no page script";
}

}  // namespace
