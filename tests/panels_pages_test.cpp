/*
 * Drives a Warrior screen from page to page and reads back what the entry scripts left on two
 * clips, Panels2color and Gotocolors. Some tests first put those clips into a state the script
 * would overwrite, so that a script that ran can be told from one that stayed idle. A change of
 * page runs the script; asking for the page already shown does not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "panels_fixture.h"

// Page entry scripts of the Warrior's panel: what entering a page does, and when it happens.
namespace {

using panels_test::WarriorScreen;

rt::Clip* colour_panel(WarriorScreen& s) { return s.h->root().child("Panels2color"); }
rt::Clip* gotocolors(WarriorScreen& s) { return s.h->root().path("Panels2.Gotocolors"); }

TEST(WarriorPages, EachPageSelectsItsTargetPage) {
  // Indexed by page - 1. Pages 6 and 7 select frames 9 and 8, so a target can't be worked out from
  // the page number.
  const std::vector<int> targets = {1, 2, 4, 5, 7, 9, 8, 10, 11, 12, 13};
  WarriorScreen s;
  EXPECT_EQ(colour_panel(s)->current_frame(), 1);  // page 1's script ran when the panel was placed
  for (int page = 2; page <= 11; ++page) {
    s.panel->next_frame();
    EXPECT_EQ(colour_panel(s)->current_frame(), targets[page - 1]) << "page " << page;
  }
  for (int page = 10; page >= 1; --page) {
    s.panel->prev_frame();
    EXPECT_EQ(colour_panel(s)->current_frame(), targets[page - 1]) << "page " << page;
  }
}

TEST(WarriorPages, RunOnlyOnARealPageChange) {
  WarriorScreen s;
  s.page(3);
  // Page 3 selects frame 4, so a 9 that survives the second request proves that its script didn't
  // run again.
  colour_panel(s)->goto_and_stop(9);
  gotocolors(s)->set_visible(false);
  s.page(3);
  EXPECT_EQ(colour_panel(s)->current_frame(), 9);
  EXPECT_FALSE(gotocolors(s)->visible());
  s.page(4);
  EXPECT_EQ(colour_panel(s)->current_frame(), 5);
  EXPECT_TRUE(gotocolors(s)->visible());
}

TEST(WarriorPages, PageOneStopsThePanel) {
  WarriorScreen s;
  s.page(2);
  s.panel->goto_and_play(1);
  EXPECT_FALSE(s.panel->playing());
  EXPECT_EQ(s.panel->current_frame(), 1);
}

TEST(WarriorPages, ShowGotocolorsOnlyInNarrowWindows) {
  struct Case {
    int width, height;
    bool shows;
  };
  // The switch lies between a width/height ratio of 1.441, which shows the clip, and 1.442, which
  // doesn't.
  for (const Case& c : std::vector<Case>{{1080, 1920, true}, {1000, 1000, true}, {1441, 1000, true},
                                         {1442, 1000, false}, {1920, 1080, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    WarriorScreen s(c.width, c.height);
    gotocolors(s)->set_visible(false);
    s.page(5);
    EXPECT_EQ(gotocolors(s)->visible(), c.shows);
    EXPECT_EQ(colour_panel(s)->current_frame(), 7);
    // The wide layout never hides it either.
    gotocolors(s)->set_visible(true);
    s.page(6);
    EXPECT_TRUE(gotocolors(s)->visible());
  }
}

TEST(WarriorPages, ButtonsOfAnotherPageTakeNoTaps) {
  WarriorScreen s;
  s.page(2);
  EXPECT_EQ(s.tap("WarriorNosebutton3"), "absent");
  EXPECT_EQ(s.frame("WarriorNose"), 1);
  EXPECT_EQ(s.clicks(), 0);
}

}  // namespace
