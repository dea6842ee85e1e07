/*
 * Taps the Cat's items panel and checks how swaps move depths, how picks and rolls set frames, and
 * how page turns drive the colour panel. The rig tests use a Screen and compare slots with the
 * looks taken before the first tap, so any setup of frames has to come before that snapshot. The
 * page walk runs the whole app and also covers the moves that must leave the colour code alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels_character_fixture.h"

// The Cat's items panel: the necklace and weapon swaps, the front hair and limb layers inside
// the skin clip, the shared piercing slot, the page walk that starts on the front hair and
// every button by its kind.
namespace {

using panels_chars_test::App;
using panels_chars_test::Colour;
using panels_chars_test::Screen;

// A Set button's slots are first moved off its frame, to 2 if it sets 1 and to 1 otherwise, so a
// button that does nothing cannot pass.
TEST(CatPanel, EveryButtonFollowsTheRuleOfItsKind) { panels_chars_test::check_every_button(panels::cat()); }

TEST(CatPanel, ItsRowsKeepTheRulesOfTheirKinds) { panels_chars_test::check_table_rules(panels::cat()); }

TEST(CatPanel, TheNecklaceSwapTradesTheStrandsWithTheFirstTwoCoatLayers) {
  Screen s(panels::cat());
  ASSERT_TRUE(s.h);
  // Strands and coats start on different frames, 3 and 5, so a swap that traded frames instead of
  // depths would be caught below.
  s.put({"CatHairstrand1", "CatHairstrand2"}, 3);
  s.put({"CatCoat1", "CatCoat2", "CatCoat3", "CatCoat4"}, 5);
  const auto start = s.looks();
  s.page(9);
  ASSERT_EQ(s.tap("CatSwapnecklacebutton1"), "");
  EXPECT_EQ(s.depth("CatHairstrand1"), start.at("CatCoat1").depth);
  EXPECT_EQ(s.depth("CatCoat1"), start.at("CatHairstrand1").depth);
  EXPECT_EQ(s.depth("CatHairstrand2"), start.at("CatCoat2").depth);
  EXPECT_EQ(s.depth("CatCoat2"), start.at("CatHairstrand2").depth);
  for (auto p : {"CatCoat3", "CatCoat4", "CatHairtail1"}) EXPECT_EQ(s.depth(p), start.at(p).depth) << p;
  for (auto p : {"CatHairstrand1", "CatHairstrand2", "CatCoat1", "CatCoat2"})
    EXPECT_EQ(s.frame(p), start.at(p).frame) << p << " keeps its frame";
  // Both strand layers and both coat layers go on being framed where they now stand.
  ASSERT_EQ(s.tap("CatCoatbutton2"), "");
  // Button 2 picks frame 3, which takes the layer off frame 5 while it stands at the strand's
  // depth.
  EXPECT_EQ(s.frame("CatCoat2"), 3);
  s.page(11);
  ASSERT_EQ(s.tap("CatSwapnecklacebutton2"), "");
  // Depths alone are compared, since the coat tap has changed frames that start still holds.
  for (auto p : {"CatHairstrand1", "CatHairstrand2", "CatCoat1", "CatCoat2"}) EXPECT_EQ(s.depth(p), start.at(p).depth) << p;
}

TEST(CatPanel, EachWeaponSwapMovesItsOwnGroupFromEitherPage) {
  struct Case {
    std::string_view on9, on12;
    std::string_view layer, partner, other;
  };
  for (const Case& c : std::vector<Case>{{"Catweapon1button1", "Catweapon1button2", "CatBonusitem4", "CatBonusitem44", "CatBonusitem5"},
                                         {"Catweapon2button1", "Catweapon2button2", "CatBonusitem5", "CatBonusitem55", "CatBonusitem3"}}) {
    SCOPED_TRACE(std::string(c.on9));
    // A new rig for each case, so neither weapon's swap carries over into the other's start.
    Screen s(panels::cat());
    ASSERT_TRUE(s.h);
    const auto start = s.looks();
    s.page(12);
    ASSERT_EQ(s.tap(c.on12), "");
    EXPECT_EQ(s.depth(c.layer), start.at(std::string(c.partner)).depth);
    EXPECT_EQ(s.depth(c.other), start.at(std::string(c.other)).depth) << "the other weapon stays";
    s.page(9);
    ASSERT_EQ(s.tap(c.on9), "");
    // The press on page 9 undoes the one on page 12, which holds only if both buttons flip the
    // same state.
    EXPECT_EQ(s.looks(), start);
  }
}

TEST(CatPanel, FrontHairAndTheThirdLimbLayersAreFramedInsideTheSkinClip) {
  Screen s(panels::cat());
  ASSERT_TRUE(s.h);
  const int skin = s.frame("CatSkincolor");
  ASSERT_EQ(s.tap("CatHairfrontbutton5"), "");
  EXPECT_EQ(s.frame("CatSkincolor.CatHairfront1"), 5);
  EXPECT_EQ(s.frame("CatSkincolor.CatHairfront2"), 5);
  s.randoms({0.99});
  ASSERT_EQ(s.tap("CatCat2random1"), "");
  // The draw has to be queued before the tap that uses it; 0.99 falls in the last slice of the
  // roll.
  EXPECT_EQ(s.frame("CatSkincolor.CatHairfront2"), 13) << "the roll reaches a frame no button sets";

  s.page(2);
  ASSERT_EQ(s.tap("CatArmleftbutton2"), "");
  for (auto p : {"CatArmleft1", "CatArmleft2", "CatSkincolor.CatArmleft3"}) EXPECT_EQ(s.frame(p), 2) << p;
  s.randoms({0.99});
  ASSERT_EQ(s.tap("CatCat1random4"), "");
  for (auto p : {"CatLegright1", "CatLegright2", "CatSkincolor.CatLegright3"}) EXPECT_EQ(s.frame(p), 3) << p;
  EXPECT_EQ(s.frame("CatSkincolor"), skin);
}

TEST(CatPanel, ThePiercingsShareTheSecondMouthSlot) {
  Screen s(panels::cat());
  ASSERT_TRUE(s.h);
  s.page(3);
  s.put({"CatMouth2"}, 1);
  const int mouth = s.frame("CatMouth1");
  struct Step {
    std::string_view button;
    int frame;
  };
  // Button k picks frame k+1. Button 4 replaces button 2's piercing at once, going from 3 to 5,
  // and only a second tap on the same button takes it off, back to 1.
  for (const Step& st : std::vector<Step>{{"CatPiercingbutton2", 3}, {"CatPiercingbutton4", 5}, {"CatPiercingbutton4", 1}, {"CatPiercingbutton5", 6}}) {
    ASSERT_EQ(s.tap(st.button), "");
    EXPECT_EQ(s.frame("CatMouth2"), st.frame) << st.button;
  }
  EXPECT_EQ(s.frame("CatMouth1"), mouth);
}

TEST(CatPanel, EachPageSelectsItsTargetPageStartingFromTheFrontHair) {
  const std::vector<Colour> want = {{4, 5}, {1, 1},  {3, 2},   {2, 4}, {5, 6},   {7, 59}, {8, 8},
                                    {9, 9}, {10, 10}, {13, 11}, {6, 7}, {11, 12}, {12, 15}};
  App a;
  ASSERT_TRUE(a.h);
  ASSERT_EQ(a.tap("Playgame5"), "");
  EXPECT_EQ(a.colour(), (Colour{4, 5}));
  for (int page = 2; page <= 13; ++page) {
    ASSERT_EQ(a.tap("Panels2.Nextbutton"), "") << "to page " << page;
    ASSERT_EQ(a.page_of(panels::cat()), page);
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
  // The hair tab leaves the Cat's panel where it is and runs no page script.
  a.h->find("Panels2color")->members().set("colorselection", 99.0);
  // 99 is a marker that no code in want uses; a page script would have replaced it with page 13's
  // code, 15.
  ASSERT_EQ(a.tap("Panels1.Panelsbutton2"), "");
  EXPECT_EQ(a.page_of(panels::cat()), 13);
  EXPECT_EQ(a.colour(), (Colour{12, 99}));
  // Back to page 1 from page 2, where the colour panel already shows target page 4: nothing runs there.
  ASSERT_EQ(a.tap("Panels1.Panelsbutton1"), "");
  // Here the target page does change, from 12 to 4, so the script runs and the marker gives way to
  // 5.
  EXPECT_EQ(a.colour(), (Colour{4, 5}));
  ASSERT_EQ(a.tap("Panels2.Nextbutton"), "");
  a.h->find("Panels2color")->goto_and_stop(4);
  // Set after the move to target page 4, so that nothing the move writes can replace the marker.
  a.h->find("Panels2color")->members().set("colorselection", 99.0);
  ASSERT_EQ(a.tap("Panels2.Previousbutton"), "");
  EXPECT_EQ(a.page_of(panels::cat()), 1);
  EXPECT_EQ(a.colour(), (Colour{4, 99}));
}

}  // namespace
