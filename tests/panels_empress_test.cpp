/*
 * Taps buttons on the Empress's panel and reads the result back from her rig: depths for the
 * swaps, visibility for the switches, frames for the other buttons and the rolls. A test with a
 * Screen checks that h is set before it touches anything, moves with page() to the page that holds
 * a button and then taps it, where an empty string means the tap landed. Where a second tap should
 * undo the first, a looks() snapshot from the start is compared with the rig at the end. The page
 * walk uses an App instead and goes through the Next and Previous buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels_character_fixture.h"

// The Empress's items panel: her shoe-named and glove-named swaps, the hair and background
// switches, her page walk and every button against the rule of its kind.
namespace {

using panels_chars_test::App;
using panels_chars_test::Colour;
using panels_chars_test::Screen;

TEST(EmpressPanel, EveryButtonFollowsTheRuleOfItsKind) { panels_chars_test::check_every_button(panels::empress()); }

TEST(EmpressPanel, ItsRowsKeepTheRulesOfTheirKinds) { panels_chars_test::check_table_rules(panels::empress()); }

TEST(EmpressPanel, TheShoeNamedSwapsExchangeBonusItemGroupOneAndLeaveTheShoes) {
  Screen s(panels::empress());
  ASSERT_TRUE(s.h);
  const auto start = s.looks();
  s.page(6);
  ASSERT_EQ(s.tap("EmpressSwapshoebutton1"), "");
  // Depths are compared crosswise with the snapshot, layer 1 against the old depth of layer 11 and
  // the reverse, so the check holds whatever depths the artwork gives them.
  EXPECT_EQ(s.depth("EmpressBonusitem1"), start.at("EmpressBonusitem11").depth);
  EXPECT_EQ(s.depth("EmpressBonusitem11"), start.at("EmpressBonusitem1").depth);
  EXPECT_EQ(s.depth("EmpressBonusitem2"), start.at("EmpressBonusitem22").depth);
  EXPECT_EQ(s.depth("EmpressBonusitem22"), start.at("EmpressBonusitem2").depth);
  for (auto shoe : {"EmpressShoe1", "EmpressShoe2"}) EXPECT_EQ(s.depth(shoe), start.at(shoe).depth) << shoe;

  s.page(9);
  ASSERT_EQ(s.tap("EmpressSwapshoebutton2"), "");
  EXPECT_EQ(s.looks(), start) << "the copy on page 9 undoes the one on page 6";
  EXPECT_EQ(s.clicks(), 2);
}

TEST(EmpressPanel, TheGloveSwapsOnPagesSevenAndNineShareGroupTwo) {
  Screen s(panels::empress());
  ASSERT_TRUE(s.h);
  const auto start = s.looks();
  // Page 9 comes before page 7 here, so the later page's copy does the swap and the earlier one
  // undoes it. Neither copy may remember by itself whether the layers are swapped.
  s.page(9);
  ASSERT_EQ(s.tap("EmpressSwapglovebutton2"), "");
  EXPECT_EQ(s.depth("EmpressBonusitem3"), start.at("EmpressBonusitem33").depth);
  EXPECT_EQ(s.depth("EmpressBonusitem4"), start.at("EmpressBonusitem44").depth);
  s.page(7);
  ASSERT_EQ(s.tap("EmpressSwapglovebutton1"), "");
  EXPECT_EQ(s.looks(), start);
}

TEST(EmpressPanel, TheHairSwitchReadsTheFirstBackLayerAndMovesAllFourTogether) {
  Screen s(panels::empress());
  ASSERT_TRUE(s.h);
  const std::vector<std::string_view> hair = {"EmpressHairback1", "EmpressHairback2", "EmpressHairfront1",
                                              "EmpressHairfront2"};
  // Only the first back layer hidden: the switch shows all four.
  s.slot("EmpressHairback1")->set_visible(false);
  s.page(3);
  ASSERT_EQ(s.tap("EmpressHairvisibilitybutton1"), "");
  for (auto p : hair) EXPECT_TRUE(s.shown(p)) << p;
  // The copy on page 4 hides them again, whatever the other three showed.
  s.slot("EmpressHairfront2")->set_visible(false);
  s.page(4);
  ASSERT_EQ(s.tap("EmpressHairvisibilitybutton2"), "");
  for (auto p : hair) EXPECT_FALSE(s.shown(p)) << p;
  // Hidden hair still takes its frames.
  ASSERT_EQ(s.tap("EmpressHairbackbutton3"), "");
  // Button 3 of this family lands on frame 4, while EmpressNosebutton3 further down lands on frame
  // 3, so a frame can't be worked out from the button's number.
  EXPECT_EQ(s.frame("EmpressHairback2"), 4);
  EXPECT_FALSE(s.shown("EmpressHairback2"));
}

TEST(EmpressPanel, TheBlankBackgroundHidesThePictureAndBothItemsButNotTheColour) {
  Screen s(panels::empress());
  ASSERT_TRUE(s.h);
  s.page(10);
  ASSERT_EQ(s.tap("EmpressBlankbackgroundbutton"), "");
  for (auto p : {"EmpressBackground2", "EmpressBackground3", "EmpressBackground4"}) EXPECT_FALSE(s.shown(p)) << p;
  EXPECT_TRUE(s.shown("EmpressBackground1"));
  // Page 11 frames the hidden slots; they show their new frames once shown again.
  s.page(11);
  ASSERT_EQ(s.tap("EmpressBackgroundbutton3"), "");
  ASSERT_EQ(s.tap("EmpressBackground3button2"), "");  // the family named 3 frames the fourth slot
  EXPECT_EQ(s.frame("EmpressBackground2"), 3);
  EXPECT_EQ(s.frame("EmpressBackground4"), 3);
  s.page(10);
  ASSERT_EQ(s.tap("EmpressBlankbackgroundbutton"), "");
  for (auto p : {"EmpressBackground2", "EmpressBackground3", "EmpressBackground4"}) EXPECT_TRUE(s.shown(p)) << p;
}

TEST(EmpressPanel, TheSpecialItemRollsSendEveryLayerOfTheirGroupToOneDraw) {
  Screen s(panels::empress());
  ASSERT_TRUE(s.h);
  s.page(9);
  // One number is queued for four layers, and all four have to end on the same frame.
  s.randoms({0.99});
  ASSERT_EQ(s.tap("EmpressCat4random3"), "");
  for (auto p : {"EmpressPatreon1", "EmpressPatreon2", "EmpressPatreon3", "EmpressPatreon4"}) EXPECT_EQ(s.frame(p), 3) << p;
  s.randoms({panels_chars_test::draw_for(2, 3)});
  ASSERT_EQ(s.tap("EmpressCat4random4"), "");
  EXPECT_EQ(s.frame("EmpressPatreon5"), 2);
  EXPECT_EQ(s.frame("EmpressPatreon6"), 2);
  // The group 4 button switches its one variant on and off.
  ASSERT_EQ(s.tap("EmpressBonusitem4button1"), "");
  // The roll above left the group on frame 2, which counts as on. The first tap therefore goes
  // back to frame 1 and the second returns to 2.
  EXPECT_EQ(s.frame("EmpressPatreon5"), 1);
  ASSERT_EQ(s.tap("EmpressBonusitem4button1"), "");
  EXPECT_EQ(s.frame("EmpressPatreon6"), 2);
}

TEST(EmpressPanel, ActsOnHerRigAloneWhileAnotherCharacterIsShown) {
  Screen s(panels::empress());
  ASSERT_TRUE(s.h);
  rt::Clip* warrior = s.h->root().child("WarriorCharacter");
  s.rig->set_visible(false);
  warrior->set_visible(true);
  const int warrior_nose = warrior->child("WarriorNose")->current_frame();
  // The nose starts on frame 1 so that frame 3 after the tap can only come from the button.
  s.put({"EmpressNose"}, 1);
  ASSERT_EQ(s.tap("EmpressNosebutton3"), "");
  EXPECT_EQ(s.frame("EmpressNose"), 3);
  EXPECT_EQ(warrior->child("WarriorNose")->current_frame(), warrior_nose);
  // Framing a slot must not bring a hidden rig back on screen.
  EXPECT_FALSE(s.rig->visible());
}

TEST(EmpressPanel, EachPageSelectsItsTargetPageAndTheEmpresssCode) {
  // Page n: the colour panel's target page and the code it selects for the Empress.
  const std::vector<Colour> want = {{1, 1},   {2, 4},   {4, 5},   {5, 6},   {7, 8},  {8, 9},
                                    {9, 10},  {10, 11}, {11, 12}, {12, 15}, {13, 16}};
  App a;
  ASSERT_TRUE(a.h);
  ASSERT_EQ(a.tap("Playgame2"), "");
  EXPECT_EQ(a.colour(), (Colour{1, 1}));
  for (int page = 2; page <= 11; ++page) {
    ASSERT_EQ(a.tap("Panels2.Nextbutton"), "") << "to page " << page;
    ASSERT_EQ(a.page_of(panels::empress()), page);
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
  // Starts at 10 because the walk forward ended on 11. Going back must select the same pairs as
  // going forward.
  for (int page = 10; page >= 1; --page) {
    ASSERT_EQ(a.tap("Panels2.Previousbutton"), "") << "to page " << page;
    EXPECT_EQ(a.colour(), want[page - 1]) << "page " << page;
  }
}

}  // namespace
