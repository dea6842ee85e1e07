/*
 * Drives a headless app through the taps that page the items panels, checking after them the shown
 * panel's frame, the visibility of Previous and Next, and the number of click sounds. Expected
 * pages come from `kPaging`, written out here apart from the shell's own table so that the two can
 * disagree. Most tests start from `editing`, which lets the first layout pass run and then shows
 * one character; the choice test goes through the title screen with real taps instead.
 */
#include "shell/container.h"
#include "shell_layout_fixture.h"

namespace {

using layout_fixture::boot;
using layout_fixture::clicks;
using layout_fixture::clip;
using layout_fixture::show_only;

// Frames count from 1, so 0 can't be mistaken for a page.
constexpr int kStays = 0;

// `who` is a function, called only inside a test, so this static table needs no character to exist
// yet when it is built. `show_only` compares addresses, so what `who` returns must be the very
// object listed in `panels::characters()`.
struct Paging {
  const panels::Character& (*who)();
  const char* panel;
  int last;
  int tab[5];  // page that tabs 1 to 5 enter; kStays: the page does not change
};
// Row order matters: the character choice test taps `Playgame` plus row + 1, so row 0 has to be
// the character of `Playgame1`. Tab 5 enters the last page in four rows, but page 10 of 11 for the
// Warrior and the Empress.
const Paging kPaging[] = {
    {panels::warrior, "Panels2.Warriorpanels2", 11, {1, 3, 5, 9, 10}},
    {panels::empress, "Panels2.Empresspanels2", 11, {1, 3, 5, 9, 10}},
    {panels::noble, "Panels2.Noblepanels2", 12, {1, 3, 6, 10, 12}},
    {panels::science, "Panels2.Sciencepanels2", 13, {1, 4, 8, 12, 13}},
    {panels::cat, "Panels2.Catpanels2", 13, {1, kStays, 7, 11, 13}},
    {panels::assassin, "Panels2.Assassinpanels2", 13, {1, 4, 8, 12, 13}},
};

bool previous_shown(drive::Harness& h) { return clip(h, "Panels2.Previousbutton").visible(); }
bool next_shown(drive::Harness& h) { return clip(h, "Panels2.Nextbutton").visible(); }

// The 200 ms let the layout timer run its pass before `show_only` sets visibility by hand. A null
// `who` matches no character and hides all rigs and items panels. A failed boot comes back as
// null, so callers assert on the result before using it.
std::unique_ptr<drive::Harness> editing(int W, int H, const panels::Character* who) {
  auto h = boot(W, H);
  if (!h) return h;
  h->advance(200);
  show_only(*h, who);
  return h;
}

TEST(Container, StartsOnItsFirstFrameWithPreviousHidden) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  // Read without advancing time, so this is the state before any layout pass.
  EXPECT_EQ(clip(*h, "Panels2").current_frame(), 1);
  EXPECT_FALSE(clip(*h, "Panels2").playing());
  EXPECT_FALSE(previous_shown(*h));
  EXPECT_TRUE(next_shown(*h));
}

// The container's table of pages against the items panels the artwork has.
TEST(Container, LastPagesMatchTheItemsPanels) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  ASSERT_EQ(shell::panel_pages().size(), std::size(kPaging));
  for (const auto& row : shell::panel_pages()) {
    rt::Clip& panel = clip(*h, "Panels2." + std::string(row.panel));
    EXPECT_EQ(panel.total_frames(), row.last_page) << row.panel;
    // Only the upper bound is checked, so an entry of 0 for a tab that moves nothing passes too.
    for (int page : row.tab) EXPECT_LE(page, row.last_page) << row.panel;
  }
}

TEST(Container, NextAndPreviousWalkEachPanelAndMarkItsEnds) {
  for (const Paging& p : kPaging) {
    SCOPED_TRACE(p.panel);
    // A new app for each character, as the walk below counts on page 1 and a hidden Previous.
    auto h = editing(1080, 1920, &p.who());
    ASSERT_TRUE(h);
    rt::Clip& panel = clip(*h, p.panel);
    // The first tap goes from page 1 to 2, so the loop starts at 2. For the Warrior, ten taps
    // reach page 11, and the tenth has to hide Next.
    for (int page = 2; page <= p.last; ++page) {
      const size_t before = clicks(*h);
      rt::dispatch_click(clip(*h, "Panels2.Nextbutton"));
      EXPECT_EQ(panel.current_frame(), page);
      EXPECT_TRUE(previous_shown(*h));
      EXPECT_EQ(next_shown(*h), page != p.last) << "page " << page;
      EXPECT_EQ(clicks(*h), before + 1);
    }
    rt::dispatch_click(clip(*h, "Panels2.Nextbutton"));  // on the last page: nothing moves
    EXPECT_EQ(panel.current_frame(), p.last);
    EXPECT_FALSE(next_shown(*h));
    for (int page = p.last - 1; page >= 1; --page) {
      rt::dispatch_click(clip(*h, "Panels2.Previousbutton"));
      EXPECT_EQ(panel.current_frame(), page);
      EXPECT_EQ(previous_shown(*h), page != 1) << "page " << page;
      EXPECT_TRUE(next_shown(*h));
    }
    clip(*h, "Panels2.Previousbutton").set_visible(true);  // as a character choice can leave it
    rt::dispatch_click(clip(*h, "Panels2.Previousbutton"));
    EXPECT_EQ(panel.current_frame(), 1);
    EXPECT_FALSE(previous_shown(*h));
  }
}

TEST(Container, EachTabEntersItsPageForEachCharacterFromBothBars) {
  const char* const bars[] = {"Panels1.Panelsbutton", "Panels1landscape.Panelsbuttonlandscape"};
  for (const Paging& p : kPaging) {
    auto h = editing(1080, 1920, &p.who());
    ASSERT_TRUE(h);
    for (int k = 1; k <= 5; ++k) {
      for (const char* bar : bars) {
        SCOPED_TRACE(testing::Message() << p.panel << ", tab " << k << " of " << bar);
        rt::Clip& panel = clip(*h, p.panel);
        // Page 2 is no tab's target in `kPaging`, so a tab that should move must visibly move, and
        // one that should not must stay on 2. The colour panel is shown again for the same reason:
        // the tap has to hide it.
        panel.goto_and_stop(2);
        clip(*h, "Panels2color").set_visible(true);
        const size_t before = clicks(*h);
        rt::dispatch_click(clip(*h, std::string(bar) + std::to_string(k)));
        // For the Cat, tab 2 holds `kStays`, so 2 is expected; for the Warrior, tab 3 expects 5.
        const int expected = p.tab[k - 1] == kStays ? 2 : p.tab[k - 1];
        EXPECT_EQ(panel.current_frame(), expected);
        EXPECT_EQ(previous_shown(*h), k != 1);
        // Next goes away only where tab 5 lands on the last page: Noble at 12 of 12 hides it,
        // Warrior at 10 of 11 keeps it.
        EXPECT_EQ(next_shown(*h), !(k == 5 && expected == p.last));
        EXPECT_FALSE(clip(*h, "Panels2color").visible());
        EXPECT_TRUE(clip(*h, "Panels2.Gotocolors").visible());
        EXPECT_EQ(clicks(*h), before + 1);
      }
    }
  }
}

// The hair tab leaves the Cat's page where it is; the buttons still tell where it can go.
TEST(Container, TheCatsHairTabMovesNoPageAndShowsTheButtonsItsPageCallsFor) {
  for (int page : {1, 7, 13}) {
    SCOPED_TRACE(testing::Message() << "page " << page);
    auto h = editing(1080, 1920, &panels::cat());
    ASSERT_TRUE(h);
    clip(*h, "Panels2.Catpanels2").goto_and_stop(page);
    // Both buttons are set to the opposite of what the page calls for. On page 1 Previous is shown
    // and Next hidden, on 13 the reverse, and on 7 both are hidden, so the tap itself must correct
    // each one.
    clip(*h, "Panels2.Previousbutton").set_visible(page == 1);
    clip(*h, "Panels2.Nextbutton").set_visible(page == 13);
    const size_t before = clicks(*h);
    rt::dispatch_click(clip(*h, "Panels1.Panelsbutton2"));
    EXPECT_EQ(clip(*h, "Panels2.Catpanels2").current_frame(), page);
    EXPECT_EQ(previous_shown(*h), page != 1);
    EXPECT_EQ(next_shown(*h), page != 13);
    EXPECT_EQ(clicks(*h), before + 1);
  }
}

TEST(Container, WarriorFromTab5ThenNextReachesTheLastPage) {
  auto h = editing(1080, 1920, &panels::warrior());
  ASSERT_TRUE(h);
  rt::dispatch_click(clip(*h, "Panels1.Panelsbutton5"));
  EXPECT_EQ(clip(*h, "Panels2.Warriorpanels2").current_frame(), 10);
  EXPECT_TRUE(next_shown(*h));
  rt::dispatch_click(clip(*h, "Panels2.Nextbutton"));
  EXPECT_EQ(clip(*h, "Panels2.Warriorpanels2").current_frame(), 11);
  EXPECT_FALSE(next_shown(*h));
}

TEST(Container, InTheWideLayoutATabLeavesTheColourPanelShown) {
  auto h = editing(1920, 1080, &panels::science());
  ASSERT_TRUE(h);
  // The wide layout shows the colour panel beside the container, so there is nothing for
  // `Gotocolors` to open.
  ASSERT_TRUE(clip(*h, "Panels2color").visible());
  rt::dispatch_click(clip(*h, "Panels1landscape.Panelsbuttonlandscape3"));
  EXPECT_EQ(clip(*h, "Panels2.Sciencepanels2").current_frame(), 8);
  EXPECT_TRUE(clip(*h, "Panels2color").visible());
  EXPECT_FALSE(clip(*h, "Panels2.Gotocolors").visible());
}

TEST(Container, GotocolorsShowsTheColourPanelUntilATab) {
  auto h = editing(1080, 1920, &panels::noble());
  ASSERT_TRUE(h);
  ASSERT_FALSE(clip(*h, "Panels2color").visible());
  const size_t before = clicks(*h);
  rt::dispatch_click(clip(*h, "Panels2.Gotocolors"));
  EXPECT_TRUE(clip(*h, "Panels2color").visible());
  // Opening the colour panel leaves its own button visible; only the panel's visibility changes.
  EXPECT_TRUE(clip(*h, "Panels2.Gotocolors").visible());
  EXPECT_EQ(clicks(*h), before + 1);
  rt::dispatch_click(clip(*h, "Panels1.Panelsbutton1"));
  EXPECT_FALSE(clip(*h, "Panels2color").visible());
}

// Pages stay with their panels, and a character choice shows Previous and Next as the newly
// shown panel's page calls for, whatever the last tap left them as. Every step is a user's tap.
TEST(Container, AfterACharacterChoiceTheButtonsMatchTheShownPage) {
  struct Case {
    size_t first;    // row of kPaging chosen first, then paged with Next to its page
    int first_page;
    size_t then;     // row chosen after Settings and Home, its panel left on its page before
    int then_page;
  };
  const Case cases[] = {
      {1, 11, 2, 1},   // the Empress on her last page, then the Noble on its first
      {0, 1, 3, 13},   // the Warrior on its first page, then Science on its last
      {3, 13, 5, 13},  // both on their last pages
      {2, 12, 0, 11},  // a last page, then another of another length
      {5, 1, 4, 7},    // page 1, then a middle page
      {4, 7, 4, 7},    // the same character again
  };
  for (const Case& c : cases) {
    const Paging& first = kPaging[c.first];
    const Paging& then = kPaging[c.then];
    SCOPED_TRACE(testing::Message() << first.panel << " on " << c.first_page << ", then " << then.panel << " on " << c.then_page);
    auto h = boot(1080, 1920);
    ASSERT_TRUE(h);
    h->advance(200);
    // Skipped when both choices are the same character: the Cat would begin on page 7, and the six
    // Next taps below would carry her to 13.
    if (c.then != c.first) clip(*h, then.panel).goto_and_stop(c.then_page);
    ASSERT_EQ(h->tap("Playgame" + std::to_string(c.first + 1)), "");
    for (int page = 1; page < c.first_page; ++page) ASSERT_EQ(h->tap("Panels2.Nextbutton"), "");
    ASSERT_EQ(clip(*h, first.panel).current_frame(), c.first_page);
    ASSERT_EQ(h->tap("Panels3.Settingbutton"), "");
    ASSERT_EQ(h->tap("Settingboxes.Settingbox.Homebutton"), "");
    ASSERT_EQ(h->tap("Playgame" + std::to_string(c.then + 1)), "");
    EXPECT_EQ(clip(*h, first.panel).current_frame(), c.first_page);
    EXPECT_EQ(clip(*h, then.panel).current_frame(), c.then_page) << "no page moves";
    EXPECT_EQ(previous_shown(*h), c.then_page != 1);
    // The limit is that of the newly shown panel. After the Noble on 12, the Warrior on 11 must
    // hide Next, although 11 is not the Noble's last page.
    EXPECT_EQ(next_shown(*h), c.then_page != then.last);
  }
}

TEST(Container, WithNoRigVisibleNoPanelMovesButTheButtonsAndClickFollow) {
  auto h = editing(1080, 1920, nullptr);
  ASSERT_TRUE(h);
  const size_t before = clicks(*h);
  rt::dispatch_click(clip(*h, "Panels2.Nextbutton"));
  rt::dispatch_click(clip(*h, "Panels1.Panelsbutton5"));
  // Next and tab 5 had no shown panel to act on, so all stay on page 1, while the buttons and the
  // sound still respond.
  for (const Paging& p : kPaging) EXPECT_EQ(clip(*h, p.panel).current_frame(), 1) << p.panel;
  EXPECT_TRUE(previous_shown(*h));
  EXPECT_TRUE(next_shown(*h));
  EXPECT_EQ(clicks(*h), before + 2);
}

}  // namespace
