/*
 * Taps the Assassin's items panel and checks the depths, frames and colour selection that result.
 * Most tests use a Screen, which holds the panel and rig alone: the page is shown first, then its
 * button is tapped and the rig's slots are read back. The page walk uses App instead, because the
 * colour panel follows the container's own buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels_character_fixture.h"

// The Assassin's items panel: the coat swap spread over three pages, the strand swap, the first
// piercing, the nose inside the skin clip, the page walk and every button by its kind.
namespace {

using panels_chars_test::App;
using panels_chars_test::Colour;
using panels_chars_test::Screen;

TEST(AssassinPanel, EveryButtonFollowsTheRuleOfItsKind) { panels_chars_test::check_every_button(panels::assassin()); }

TEST(AssassinPanel, ItsRowsKeepTheRulesOfTheirKinds) { panels_chars_test::check_table_rules(panels::assassin()); }

// from_none3 and from_none4 are named for the frame they put on: button 2 gives frame 3 and button
// 3 frame 4, while button 1 gives frame 2.
TEST(AssassinPanel, TheFirstPiercingIsOneSlotWornThreeWays) {
  panels_chars_test::check_first_piercing(
      panels::assassin(), {.page = 2,
                           .on_off = "AssassinPiercingbutton1",
                           .from_none3 = "AssassinPiercingbutton2",
                           .from_none4 = "AssassinPiercingbutton3",
                           .slot = "AssassinPiercing1",
                           .second = "AssassinPiercing2",
                           .third = "AssassinPiercing3",
                           .roll = "AssassinCat11random2"});
}

TEST(AssassinPanel, TheCoatSwapOnThreePagesIsOneSwitchForTheFirstTwoLayers) {
  struct Press {
    int page;
    std::string_view button;
  };
  const std::vector<Press> all = {{4, "AssassinCoatswapbutton2"}, {7, "AssassinCoatswap3button"}, {10, "AssassinCoatswapbutton"}};
  Screen s(panels::assassin());
  ASSERT_TRUE(s.h);
  const auto start = s.looks();
  int presses = 0;
  for (const Press& p : all) {
    s.page(p.page);
    ASSERT_EQ(s.tap(p.button), "") << p.button;
    ++presses;
    // Each press flips one shared state: press 1 on page 4 swaps, press 2 on page 7 restores,
    // press 3 on page 10 swaps again. A state kept per page would fail at press 2.
    const bool swapped = presses % 2 == 1;
    SCOPED_TRACE(std::string(p.button) + ", press " + std::to_string(presses));
    EXPECT_EQ(s.depth("AssassinCoat1"), start.at(swapped ? "AssassinCoat11" : "AssassinCoat1").depth);
    EXPECT_EQ(s.depth("AssassinCoat2"), start.at(swapped ? "AssassinCoat22" : "AssassinCoat2").depth);
    for (auto still : {"AssassinCoat3", "AssassinCoat4", "AssassinHairstrand1"})
      EXPECT_EQ(s.depth(still), start.at(still).depth) << still;
  }
  // Page 10's button once more: an even count, the artwork's order again.
  ASSERT_EQ(s.tap("AssassinCoatswapbutton"), "");
  EXPECT_EQ(s.looks(), start);
  // One click for each of the four taps; s.page moves the panel clip directly and adds none.
  EXPECT_EQ(s.clicks(), 4);
}

TEST(AssassinPanel, TheStrandSwapOnPagesFourSixAndSevenSharesOneState) {
  Screen s(panels::assassin());
  ASSERT_TRUE(s.h);
  const auto start = s.looks();
  s.page(4);
  ASSERT_EQ(s.tap("AssassinSwapstrandbutton2"), "");
  s.page(7);
  ASSERT_EQ(s.tap("Assassinswapstrands3"), "");
  // Two presses from different pages cancel out; the third, on page 6, swaps again.
  EXPECT_EQ(s.looks(), start);
  s.page(6);
  ASSERT_EQ(s.tap("AssassinSwapstrandbutton"), "");
  EXPECT_EQ(s.depth("AssassinHairstrand1"), start.at("AssassinHairstrand11").depth);
  EXPECT_EQ(s.depth("AssassinHairtail1"), start.at("AssassinHairtail1").depth);
}

TEST(AssassinPanel, TheNoseIsFramedInsideTheSkinClip) {
  Screen s(panels::assassin());
  ASSERT_TRUE(s.h);
  const int skin = s.frame("AssassinSkincolor");
  ASSERT_EQ(s.tap("AssassinNosebutton4"), "");
  EXPECT_EQ(s.frame("AssassinSkincolor.AssassinNose"), 4);
  s.randoms({0.99});
  ASSERT_EQ(s.tap("AssassinCat1random5"), "");
  EXPECT_EQ(s.frame("AssassinSkincolor.AssassinNose"), 5);
  // The nose is a child of the skin clip, so a button that framed the parent instead would show
  // here.
  EXPECT_EQ(s.frame("AssassinSkincolor"), skin);
}

TEST(AssassinPanel, EachPageSelectsItsTargetPageAndTheAssassinsCode) {
  const std::vector<Colour> want = {{1, 1},  {3, 2},   {2, 4},  {4, 5},   {5, 6},   {6, 7},  {7, 59},
                                    {8, 8},  {9, 9},   {10, 10}, {13, 11}, {11, 12}, {12, 15}};
  App a;
  ASSERT_TRUE(a.h);
  ASSERT_EQ(a.tap("Playgame6"), "");
  EXPECT_EQ(a.colour(), (Colour{1, 1}));
  for (int page = 2; page <= 13; ++page) {
    ASSERT_EQ(a.tap("Panels2.Nextbutton"), "") << "to page " << page;
    ASSERT_EQ(a.page_of(panels::assassin()), page);
    // want counts from 0, so page 2 reads want[1]: target page 3, code 2.
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
  // The walk forward ended on page 13, so the first step back lands on 12.
  for (int page = 12; page >= 1; --page) {
    ASSERT_EQ(a.tap("Panels2.Previousbutton"), "") << "to page " << page;
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
}

}  // namespace
