#include <string>
#include <vector>

#include "actions_fixture.h"

namespace {

// One whole-character action as its buttons and the changes it leaves on the Empress.
struct ActionCase {
  const char* name;
  const char* button;
  const char* twin;
  double code;
  const char* ask_flag;
  size_t draws;  // what one run on the Empress draws
};

const std::vector<ActionCase> kActions = {
    {"clear", "Panels3.Clearbutton", "Panels3landscape.Clearbuttonlandscape", 1, "shownomore1", 0},
    {"random items", "Panels3.Randomitembutton", "Panels3landscape.Randomitembuttonlandscape", 2, "shownomore2", 23},
    {"random colours", "Panels3.Randomcolorbutton", "Panels3landscape.Randomcolorbuttonlandscape", 3, "shownomore3",
     46},
};

class ConfirmBox : public ActionsTest {
 protected:
  // Marks the Empress so that each action's run shows: the clear resets the nose's frame and
  // colour, random items moves her effect, random colours recolours her eyebrow.
  void mark_empress() {
    show("Empress");
    slot("Empress", "EmpressNose")->goto_and_stop(4);
    slot("Empress", "EmpressNose")->set_colour(kMarked);
  }
  bool cleared() { return h->frame_of("EmpressCharacter.EmpressNose") == 1 && slot("Empress", "EmpressNose")->colour() == kIdentity; }
};

TEST_F(ConfirmBox, StartsWithNothingPendingEveryActionAskingAndTheBoxHidden) {
  EXPECT_EQ(pending(), 5);
  for (const char* flag : {"shownomore1", "shownomore2", "shownomore3"}) EXPECT_EQ(h->num(flag), 1) << flag;
  EXPECT_FALSE(box_shown());
}

TEST_F(ConfirmBox, EachButtonAsksAndYesRunsItsActionOnceWithOneClickPerTap) {
  for (const auto& a : kActions) {
    SCOPED_TRACE(a.name);
    SetUp();
    mark_empress();
    size_t before = draws();

    ASSERT_TRUE(h->click(a.button));
    EXPECT_TRUE(box_shown());
    EXPECT_EQ(pending(), a.code);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(draws(), before) << "nothing runs before the answer";
    EXPECT_FALSE(cleared());

    ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxyes"));
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(draws() - before, a.draws);
    EXPECT_EQ(cleared(), a.code == 1);
    EXPECT_EQ(pending(), a.code) << "the pending action is never set back";
    EXPECT_EQ(h->num(a.ask_flag), 1);
  }
}

TEST_F(ConfirmBox, NoHidesTheBoxChangesNothingAndTheTwinAsksAgain) {
  for (const auto& a : kActions) {
    SCOPED_TRACE(a.name);
    SetUp();
    mark_empress();
    size_t before = draws();
    ASSERT_TRUE(h->click(a.button));
    ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxno"));
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(draws(), before);
    EXPECT_FALSE(cleared());
    EXPECT_EQ(pending(), a.code);
    EXPECT_EQ(h->num(a.ask_flag), 1);

    ASSERT_TRUE(h->click(a.twin));
    EXPECT_TRUE(box_shown());
    EXPECT_EQ(clicks(), 3);
  }
}

TEST_F(ConfirmBox, DontShowAgainRunsTheActionAndLetsBothTwinsRunAtOnceFromThen) {
  for (const auto& a : kActions) {
    SCOPED_TRACE(a.name);
    SetUp();
    mark_empress();
    size_t before = draws();
    ASSERT_TRUE(h->click(a.button));
    ASSERT_TRUE(h->click("Settingboxes.areyousurebox.dontshowagain"));
    EXPECT_FALSE(box_shown());
    EXPECT_EQ(clicks(), 2);
    EXPECT_EQ(draws() - before, a.draws);
    EXPECT_EQ(cleared(), a.code == 1);
    EXPECT_EQ(h->num(a.ask_flag), 2);

    for (const char* b : {a.button, a.twin}) {
      mark_empress();
      before = draws();
      int clicks_before = clicks();
      ASSERT_TRUE(h->click(b));
      EXPECT_FALSE(box_shown()) << b;
      EXPECT_EQ(clicks(), clicks_before + 1) << b;
      EXPECT_EQ(draws() - before, a.draws) << b;
      EXPECT_EQ(cleared(), a.code == 1) << b;
    }
    // The other two actions still ask.
    for (const auto& other : kActions) {
      if (other.code == a.code) continue;
      ASSERT_TRUE(h->click(other.button));
      EXPECT_TRUE(box_shown()) << other.name;
      ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxno"));
    }
  }
}

TEST_F(ConfirmBox, ALaterActionButtonReplacesThePendingAction) {
  mark_empress();
  slot("Empress", "EmpressSkincolor")->set_colour(kMarked);  // a clear would reset it; random items does not
  ASSERT_TRUE(h->click("Panels3.Clearbutton"));
  ASSERT_TRUE(h->click("Panels3landscape.Randomitembuttonlandscape"));
  EXPECT_TRUE(box_shown());
  EXPECT_EQ(pending(), 2);
  size_t before = draws();
  ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxyes"));
  EXPECT_EQ(draws() - before, 23u);
  EXPECT_EQ(slot("Empress", "EmpressSkincolor")->colour(), kMarked);
  EXPECT_EQ(clicks(), 3);
}

TEST_F(ConfirmBox, AButtonThatNoLongerAsksRunsAtOnceAndHidesTheBoxShownForAnother) {
  h->root().members().set("shownomore3", 2.0);
  mark_empress();
  ASSERT_TRUE(h->click("Panels3.Clearbutton"));
  ASSERT_TRUE(box_shown());
  size_t before = draws();
  ASSERT_TRUE(h->click("Panels3.Randomcolorbutton"));
  EXPECT_FALSE(box_shown());
  EXPECT_EQ(draws() - before, 46u);
  EXPECT_EQ(pending(), 3);
  EXPECT_FALSE(cleared());
}

TEST_F(ConfirmBox, OnlyTheValueTwoStopsTheQuestion) {
  for (double flag : {0.0, 1.0, 3.0, 2.5}) {
    SetUp();
    h->root().members().set("shownomore1", flag);
    ASSERT_TRUE(h->click("Panels3.Clearbutton"));
    EXPECT_TRUE(box_shown()) << flag;
  }
}

// A character change (or Home, which only covers the editing screen) while the box is shown
// leaves the box and the pending action; Yes acts on the character visible at that moment.
TEST_F(ConfirmBox, YesActsOnTheCharacterVisibleWhenItIsTapped) {
  show("Noble");
  slot("Noble", "NobleNose")->goto_and_stop(3);
  ASSERT_TRUE(h->click("Panels3.Clearbutton"));
  show("");  // Home: the title covers everything; no rig is chosen yet
  show("Cat");
  slot("Cat", "CatNose")->goto_and_stop(3);
  EXPECT_TRUE(box_shown());
  EXPECT_EQ(pending(), 1);
  ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxyes"));
  EXPECT_EQ(h->frame_of("CatCharacter.CatNose"), 1);
  EXPECT_EQ(h->frame_of("NobleCharacter.NobleNose"), 3);
}

TEST_F(ConfirmBox, WithNothingPendingYesRunsNothingAndDontShowAgainSetsNoFlag) {
  mark_empress();
  h->find("Settingboxes.areyousurebox")->set_visible(true);
  size_t before = draws();
  ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxyes"));
  EXPECT_TRUE(box_shown()) << "only an action hides the box after Yes";
  EXPECT_EQ(clicks(), 1);
  ASSERT_TRUE(h->click("Settingboxes.areyousurebox.dontshowagain"));
  EXPECT_FALSE(box_shown());
  EXPECT_EQ(clicks(), 2);
  for (const char* flag : {"shownomore1", "shownomore2", "shownomore3"}) EXPECT_EQ(h->num(flag), 1) << flag;
  EXPECT_EQ(draws(), before);
  EXPECT_FALSE(cleared());
}

// A step that fails ends the action there: what it did stays, the box stays and no click plays.
TEST_F(ConfirmBox, AnActionMissingASlotEndsAtThatStepWithoutHidingTheBoxOrClicking) {
  mark_empress();
  slot("Empress", "EmpressEye2")->goto_and_stop(3);
  rt::Clip* rig_ = rig("Empress");
  auto taken = rig_->remove_child(slot("Empress", "EmpressEye3"));  // listed after the nose and Eye2
  ASSERT_TRUE(taken);
  ASSERT_TRUE(h->click("Panels3.Clearbutton"));
  ASSERT_TRUE(h->click("Settingboxes.areyousurebox.areyousureboxyes"));
  EXPECT_TRUE(cleared()) << "the steps before the missing slot stay done";
  EXPECT_EQ(h->frame_of("EmpressCharacter.EmpressEye2"), 1);
  EXPECT_TRUE(box_shown());
  EXPECT_EQ(clicks(), 1) << "only the Clear button's own click";
}

}  // namespace

namespace {

// The road a user takes: choose a character, tap the random-colours button, then Yes.
TEST_F(ConfirmBox, WorksThroughTapsOnTheScreen) {
  h->advance(200);  // the first layout pass
  ASSERT_EQ(h->tap("Playgame2"), "");
  h->sound.events.clear();
  ASSERT_EQ(h->tap("Panels3.Randomcolorbutton"), "");
  EXPECT_TRUE(box_shown());
  EXPECT_EQ(clicks(), 1);
  size_t before = draws();
  ASSERT_EQ(h->tap("Settingboxes.areyousurebox.areyousureboxyes"), "");
  EXPECT_FALSE(box_shown());
  EXPECT_EQ(draws() - before, 46u);
  EXPECT_EQ(clicks(), 2);
}

}  // namespace
