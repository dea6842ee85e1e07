/*
 * Drives the colour panel through target pages 1 to 14 and checks what is left after a page is
 * entered or a button is tapped: the selected code, the marker, the cover, the target buttons and
 * the open palette tab. The expected page defaults come from a hand-written table with one row per
 * character and page. That state lives in the panel and carries over from step to step, so a test
 * first shows a character, then enters a page, then taps. Going to the page already shown runs
 * nothing, so a test that needs an entry leaves the page first. Click counts are compared before
 * and after a tap to show that its handler ran once and to the end.
 */
#include <memory>
#include <optional>
#include <set>

#include "colour_fixture.h"

namespace colour_test {
namespace {

using Names = std::vector<std::string>;

// What entering a target page leaves, for one character.
struct PageExpect {
  std::string who;
  int page;
  int code;
  bool marker, cover;
  std::optional<Names> shown;  // the page's target buttons that show; the others hide
};

// The words that the fixture takes to pick a character. Loops over this list cover the pages whose
// default does not depend on who is visible.
const Names kAll = {"Warrior", "Empress", "Noble", "Science", "Cat", "Assassin"};

// Builds one row for each pair of character and page that has a default. A pair without a row is
// deliberate: the Warrior and the Empress have none for page 6, and a later test checks that
// entering it leaves their selection alone.
std::vector<PageExpect> expectations() {
  std::vector<PageExpect> out;
  // Pages that treat every character alike.
  for (const auto& w : kAll) {
    // The trailing {} is an absent list, so the test makes no check of this page's buttons. It
    // differs from Names{}, a list that is present but empty, which demands that they are hidden.
    out.push_back({w, 2, 4, true, true, {}});
    out.push_back({w, 3, 2, false, true, {}});
    out.push_back({w, 4, 5, false, false, {}});
    out.push_back({w, 5, 6, false, false, {}});
    out.push_back({w, 12, 15, false, false, {}});
    out.push_back({w, 14, 14, true, false, {}});
  }
  for (const char* w : {"Warrior", "Empress", "Noble"}) {
    out.push_back({w, 1, 1, true, true, Names{"Colorbodybutton", "Colormouthbutton"}});
    out.push_back({w, 7, 8, false, false, {}});
    out.push_back({w, 8, 9, false, false, {}});
    out.push_back({w, 9, 10, false, false, {}});
    out.push_back({w, 10, 11, false, false, {}});
  }
  // For these three, page 7 selects 59 and the pages after it run one code behind the first group:
  // page 8 gives 8 here and 9 for the Warrior. Code 11, which the Warrior gets on page 10, comes
  // on page 13.
  for (const char* w : {"Science", "Cat", "Assassin"}) {
    out.push_back({w, 7, 59, false, false, {}});
    out.push_back({w, 8, 8, false, false, {}});
    out.push_back({w, 9, 9, false, false, {}});
    out.push_back({w, 10, 10, false, false, {}});
    out.push_back({w, 13, 11, false, false, Names{}});
  }
  out.push_back({"Science", 1, 1, true, true, Names{"Colorbodybutton", "Colorlimbsbutton"}});
  out.push_back({"Assassin", 1, 1, true, true, Names{"Colorbodybutton", "Colorlimbsbutton"}});
  out.push_back({"Cat", 1, 1, true, true, Names{"CatColorbodybutton", "Colorlimbsbutton"}});
  for (const char* w : {"Noble", "Science", "Assassin"})
    out.push_back({w, 6, 7, true, false, Names{"Colorstrandbutton", "Colortailbutton"}});
  // The Cat has its own pair of buttons on this page, with a 2 at the end of the name, but the
  // default code is 7 as for the others.
  out.push_back({"Cat", 6, 7, true, false, Names{"Colorstrandbutton2", "Colortailbutton2"}});
  out.push_back({"Warrior", 11, 12, true, false,
                 Names{"WarriorColorbonusitembutton1", "WarriorColorbonusitembutton2", "WarriorColorbonusitembutton3",
                       "WarriorColorbonusitembutton4"}});
  out.push_back({"Empress", 11, 12, true, false,
                 Names{"EmpressColorbonusitembutton1", "EmpressColorbonusitembutton2", "EmpressColorbonusitembutton3",
                       "EmpressColorbonusitembutton4"}});
  out.push_back({"Noble", 11, 12, true, false,
                 Names{"NobleColorbonusitembutton1", "NobleColorbonusitembutton2", "NobleColorbonusitembutton3"}});
  // A button's prefix does not tell who sees it: the Science character and the Cat both show the
  // Noble's first button beside two of the Science ones.
  for (const char* w : {"Science", "Cat"})
    out.push_back({w, 11, 12, true, false,
                   Names{"NobleColorbonusitembutton1", "ScienceColorbonusitembutton2", "ScienceColorbonusitembutton3"}});
  out.push_back({"Assassin", 11, 12, true, false,
                 Names{"AssassinColorbonusitembutton1", "ScienceColorbonusitembutton2", "ScienceColorbonusitembutton3"}});
  out.push_back({"Warrior", 13, 17, true, true,
                 Names{"Warriorcolorbackgroundbutton1", "Warriorcolorbackgroundbutton2", "Warriorcolorbackgroundbutton3",
                       "Warriorcolorbackgroundbutton4", "Warriorcolorbackgroundbutton5", "Warriorcolorbackgroundbutton6",
                       "Warriorcolorbackgroundbutton7", "Warriorcolorbackgroundbutton8"}});
  out.push_back({"Empress", 13, 16, true, true,
                 Names{"Empresscolorbackgroundbutton1", "Empresscolorbackgroundbutton2", "Empresscolorbackgroundbutton3"}});
  // The Noble gets code 15 here, the same as on page 12, and no button of the page may show, so
  // the list is present and empty.
  out.push_back({"Noble", 13, 15, false, false, Names{}});
  return out;
}

// Collects the names of a page's target buttons from the app's table, in table order. A page
// without target buttons gives an empty list, and a loop over it then checks nothing.
std::vector<std::string> page_buttons(int page) {
  std::vector<std::string> out;
  for (const auto& b : colour::target_buttons())
    if (b.page == page) out.emplace_back(b.name);
  return out;
}

class TargetPages : public ColourPanel {
 protected:
  // Enters the page with everything it should set primed the other way, so a page that
  // forgets a step shows it.
  void enter_primed(int page, const PageExpect& e) {
    // The page must really change for its entry code to run, so the panel goes to a neighbour
    // first: page 6 is reached from 7, and page 14, which has no page after it, from 13. The
    // priming follows this step because entering the neighbour sets values of its own.
    panel->goto_and_stop(page == 14 ? 13 : page + 1);
    // 99 is no code in the expectation rows, so it cannot pass for a page's default.
    set_code(99);
    child(colour::kMarker)->set_x(0);
    child(colour::kMarker)->set_y(0);
    child(colour::kMarker)->set_visible(!e.marker);
    child(colour::kCover)->set_visible(!e.cover);
    for (const auto& b : page_buttons(page)) {
      // Buttons start in the opposite state to the one expected. For the Cat on page 1,
      // CatColorbodybutton starts hidden and Colormouthbutton starts visible. Without a list,
      // shown is true and the buttons start hidden.
      bool shown = !e.shown || std::count(e.shown->begin(), e.shown->end(), b) > 0;
      child(b)->set_visible(!shown);
    }
    panel->goto_and_stop(page);
  }
};

TEST_F(TargetPages, EachPageSetsItsDefaultForEachCharacter) {
  for (const PageExpect& e : expectations()) {
    SCOPED_TRACE(e.who + " on target page " + std::to_string(e.page));
    // The character has to be visible before the page is entered, because the entry picks its code
    // and buttons by the visible rig.
    show_only(e.who);
    enter_primed(e.page, e);
    EXPECT_EQ(panel->current_frame(), e.page);
    EXPECT_EQ(code(), e.code);
    rt::Clip* marker = child(colour::kMarker);
    EXPECT_EQ(marker->visible(), e.marker);
    // A visible marker must have moved from the primed 0, 0 to the first button's place. A hidden
    // one must still be at x 0, which shows that the page did not move it.
    if (e.marker) {
      EXPECT_EQ(marker->x(), 120);
      EXPECT_EQ(marker->y(), 310);
    } else {
      EXPECT_EQ(marker->x(), 0) << "a hidden marker keeps its place";
    }
    EXPECT_EQ(child(colour::kCover)->visible(), e.cover);
    if (e.shown) {
      for (const auto& b : page_buttons(e.page))
        EXPECT_EQ(child(b)->visible(), std::count(e.shown->begin(), e.shown->end(), b) > 0) << b;
    }
  }
}

TEST_F(TargetPages, PagesTwoAndFourteenLeaveTheirButtonsAsTheArtworkPlacesThem) {
  for (const auto& w : kAll) {
    show_only(w);
    // Six characters times fourteen pages are entered before anything is checked, so a page that
    // hid these buttons for just one character would still be noticed at the end, unless a later
    // entry showed them again.
    for (int page = 1; page <= 14; ++page) enter(page);
  }
  for (int page : {2, 14})
    for (const auto& b : page_buttons(page)) EXPECT_TRUE(child(b)->visible()) << b;
}

TEST_F(TargetPages, PagesWithoutARowForTheCharacterLeaveTheSelection) {
  struct Case {
    const char* who;  // nullptr: no rig visible
    int page;
  };
  // The first two cases have a visible character that the page does not know, the others have no
  // visible rig at all. Page 1 without a rig does more than these pages and has its own test.
  const Case cases[] = {{"Warrior", 6}, {"Empress", 6}, {nullptr, 6},  {nullptr, 7},
                        {nullptr, 8},   {nullptr, 9},   {nullptr, 10}, {nullptr, 11}, {nullptr, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who ? c.who : "nobody") + " on target page " + std::to_string(c.page));
    // by_word turns the word into a character pointer, so both arms have one type, and a null
    // pointer shows no rig.
    show_only(c.who ? by_word(c.who) : nullptr);
    panel->goto_and_stop(c.page == 13 ? 12 : c.page + 1);
    // Set after the neighbour page, which may select a code itself. 42 is no page's default, so
    // finding it again means that the page left the selection alone.
    set_code(42);
    child(colour::kMarker)->set_visible(true);
    child(colour::kMarker)->set_x(7);
    child(colour::kCover)->set_visible(true);
    std::map<std::string, bool> before;
    for (const auto& b : page_buttons(c.page)) {
      // The parity of the name's length gives a mixed start: Colortailbutton has 15 letters and is
      // hidden, Colortailbutton2 has 16 characters and is visible. A page that showed or hid the
      // lot would fail on one of them.
      child(b)->set_visible(b.size() % 2 == 0);
      before[b] = b.size() % 2 == 0;
    }
    panel->goto_and_stop(c.page);
    EXPECT_EQ(code(), 42);
    EXPECT_TRUE(child(colour::kMarker)->visible());
    EXPECT_EQ(child(colour::kMarker)->x(), 7);
    EXPECT_TRUE(child(colour::kCover)->visible());
    for (const auto& [b, v] : before) EXPECT_EQ(child(b)->visible(), v) << b;
    // The page's buttons are wired all the same.
    for (const auto& b : colour::target_buttons())
      if (b.page == c.page) { EXPECT_TRUE(child(b.name)->events().has("click", std::string(b.handler))) << b.name; }
  }
}

// Page 1 does part of its work whoever is visible: it selects code 1, opens palette tab 1, builds
// the grids and binds the handlers. The marker, the cover and the target buttons depend on the
// character, so with no rig they keep the state they had.
TEST_F(TargetPages, PageOneWithNoRigVisibleStillPreparesThePanel) {
  show_only(nullptr);
  enter(3);
  // Opens tab 9 so that page 1 has something to undo; with tab 1 already open the container checks
  // below would prove nothing.
  ASSERT_EQ(h->tap("Panels2color.Colorbutton9"), "");
  child(colour::kMarker)->set_visible(false);
  child(colour::kCover)->set_visible(false);
  child("Colorbodybutton")->set_visible(false);
  panel->goto_and_stop(1);
  EXPECT_EQ(code(), 1);
  EXPECT_TRUE(child("Color1container")->visible());
  EXPECT_FALSE(child("Color9container")->visible());
  EXPECT_FALSE(child(colour::kMarker)->visible());
  EXPECT_FALSE(child(colour::kCover)->visible());
  EXPECT_FALSE(child("Colorbodybutton")->visible());
  // Color14part2colors is the right grid of tab 14, so finding it shows that building went as far
  // as the last tab.
  EXPECT_NE(grid("Color14part2colors"), nullptr);
  for (const char* b : {"Colorbodybutton", "CatColorbodybutton", "Colormouthbutton", "Colorlimbsbutton", "Gotoitems",
                        "Randomcolor1", "Randomcolor2", "Colorbutton14"})
    EXPECT_EQ(child(b)->events().count("click"), 1u) << b;
}

TEST_F(TargetPages, OnlyEnteringPageOneShowsPaletteTabOneAgain) {
  show_only("Science");
  ASSERT_EQ(h->tap("Panels2color.Colorbutton9"), "");
  // Stops short of page 1 on purpose. Tab 9 has to survive the entry of pages 2 to 14 before page
  // 1 brings tab 1 back.
  for (int page = 2; page <= 14; ++page) {
    panel->goto_and_stop(page);
    EXPECT_TRUE(child("Color9container")->visible()) << page;
  }
  panel->goto_and_stop(1);
  for (const auto& t : colour::palette_tabs()) EXPECT_EQ(child(t.container)->visible(), t.tab == 1) << t.container;
}

TEST_F(TargetPages, ASelectionMadeOnAPageLastsUntilAnotherPageIsEntered) {
  show_only("Science");
  enter(1);
  // The limbs button selects code 21 and puts the marker at x 205. Both differ from the page's
  // defaults of 1 and 120, so a second run of the entry code would show.
  ASSERT_EQ(h->tap("Panels2color.Colorlimbsbutton"), "");
  panel->goto_and_stop(1);  // the page already shown: nothing runs
  EXPECT_EQ(code(), 21);
  EXPECT_EQ(child(colour::kMarker)->x(), 205);
  ASSERT_EQ(h->tap("Panels2color.Colorbutton4"), "");
  EXPECT_EQ(code(), 21) << "a palette tab keeps the selection";
  // Leaving for page 2 makes the return to page 1 a real entry, which selects the default again
  // and drops the limbs.
  panel->goto_and_stop(2);
  panel->goto_and_stop(1);
  EXPECT_EQ(code(), 1);
  EXPECT_EQ(child(colour::kMarker)->x(), 120);
}

// Entering target page 1 again and again must not pile grids up, bind handlers twice or give
// a tap more than one run.
TEST_F(TargetPages, PageOneEnteredManyTimesBuildsNoMore) {
  show_only("Warrior");
  // Counts the clips directly inside the tab containers, the swatches inside those clips and the
  // click handlers on the swatches. Old grids left behind would raise the first two numbers,
  // handlers bound twice only the third.
  auto grid_census = [&] {
    size_t clips = 0, swatches = 0, bindings = 0;
    for (const auto& t : colour::palette_tabs()) {
      rt::Clip* box = child(t.container);
      clips += box->children().size();
      for (const auto& g : box->children())
        for (const auto& s : g->children()) {
          ++swatches;
          bindings += s->events().count("click");
        }
    }
    return std::tuple{clips, swatches, bindings};
  };
  enter(1);
  const auto first = grid_census();
  // Fourteen tabs with a left and a right grid make 28 clips, and 570 swatches with one handler
  // each make 570 bindings. If a second entry added grids without removing the old ones, the
  // census would read 56 and 1140.
  EXPECT_EQ(first, std::tuple(size_t{28}, size_t{570}, size_t{570}));
  for (int i = 0; i < 25; ++i) enter(1);
  EXPECT_EQ(grid_census(), first);
  for (const char* b : {"Gotoitems", "Randomcolor1", "Colorbutton3", "Colorbodybutton"})
    EXPECT_EQ(child(b)->events().count("click"), 1u) << b;

  // The newest grids are what the members name, and they are the ones in the containers.
  rt::Clip* s = swatch("Color1colors", 2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->parent()->parent(), child("Color1container"));

  // A handler bound once per entry would play many clicks for this one tap, so the count has to
  // rise by exactly one.
  const size_t before = clicks();
  set_code(8);
  ASSERT_EQ(h->tap(path_of(s)), "");
  EXPECT_EQ(clicks(), before + 1);
  ASSERT_EQ(h->tap("Panels2color.Colormouthbutton"), "");
  EXPECT_EQ(clicks(), before + 2);
}

TEST_F(TargetPages, PaletteTabsShowOneContainerEach) {
  show_only("Warrior");
  // Page 4 selects code 5. The loop checks that code and the page number after each tab, since a
  // tab may change only which container shows.
  enter(4);
  for (const auto& t : colour::palette_tabs()) {
    const size_t before = clicks();
    ASSERT_EQ(h->tap("Panels2color." + std::string(t.button)), "") << t.button;
    for (const auto& o : colour::palette_tabs()) EXPECT_EQ(child(o.container)->visible(), o.tab == t.tab) << o.container;
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(code(), 5);
    EXPECT_EQ(panel->current_frame(), 4);
  }
  ASSERT_EQ(h->tap("Panels2color.Colorbutton14"), "");  // the tab already shown
  EXPECT_TRUE(child("Color14container")->visible());
}

TEST_F(TargetPages, GotoitemsHidesThePanelAndKeepsItsState) {
  show_only("Noble");
  enter(6);
  // Tab 7 and the tail button's code 19 both differ from what page 6 starts with (its default code
  // is 7), so a reset on hiding the panel would be seen.
  ASSERT_EQ(h->tap("Panels2color.Colorbutton7"), "");
  ASSERT_EQ(h->tap("Panels2color.Colortailbutton"), "");
  const size_t before = clicks();
  ASSERT_EQ(h->tap("Panels2color.Gotoitems"), "");
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(panel->current_frame(), 6);
  EXPECT_EQ(code(), 19);
  EXPECT_TRUE(child("Color7container")->visible());
}

// Every target button, tapped on its page by a character that sees it.
TEST_F(TargetPages, TargetButtonsSelectTheirCodeMarkerAndCover) {
  // Names a character that sees the button. A button not listed goes by its prefix: Empress and
  // Noble stand for themselves, and whatever remains, such as Colormouthbutton, is tapped as the
  // Warrior.
  const std::map<std::string, std::string> seen_by = {
      {"CatColorbodybutton", "Cat"},           {"Colorlimbsbutton", "Science"},        {"Colorstrandbutton2", "Cat"},
      {"Colortailbutton2", "Cat"},             {"Colorstrandbutton", "Noble"},          {"Colortailbutton", "Assassin"},
      {"AssassinColorbonusitembutton1", "Assassin"}, {"ScienceColorbonusitembutton2", "Cat"},
      {"ScienceColorbonusitembutton3", "Science"},   {"NobleColorbonusitembutton4", "Noble"},
      {"NobleColorbonusitembutton5", "Noble"}};
  struct Row {
    const char* name;
    int code;
    // The marker's x after the tap. Places run in steps of 85 from 120 (205, 290, 375), except for
    // the eight Warrior background buttons, which stand 60 apart from 120 to 540.
    double x;
    bool cover;
  };
  // Independent of the app's table: read off the target-button rows one by one.
  const Row rows[] = {
      {"Colorbodybutton", 1, 120, true},       {"CatColorbodybutton", 1, 120, true},
      {"Colormouthbutton", 2, 205, true},      {"Colorlimbsbutton", 21, 205, false},
      {"Coloreyebrowbutton", 4, 120, true},    {"Coloreyebutton", 3, 205, false},
      {"Colorstrandbutton", 7, 120, false},    {"Colortailbutton", 19, 205, false},
      {"Colorstrandbutton2", 7, 120, false},   {"Colortailbutton2", 19, 205, false},
      {"WarriorColorbonusitembutton1", 12, 120, false}, {"WarriorColorbonusitembutton2", 13, 205, false},
      {"WarriorColorbonusitembutton3", 20, 290, false}, {"WarriorColorbonusitembutton4", 14, 375, false},
      {"EmpressColorbonusitembutton1", 12, 120, false}, {"EmpressColorbonusitembutton2", 13, 205, false},
      {"EmpressColorbonusitembutton3", 60, 290, false}, {"EmpressColorbonusitembutton4", 61, 375, false},
      {"NobleColorbonusitembutton1", 12, 120, false},   {"NobleColorbonusitembutton2", 13, 205, false},
      {"NobleColorbonusitembutton3", 20, 290, false},   {"ScienceColorbonusitembutton2", 13, 205, false},
      {"ScienceColorbonusitembutton3", 20, 290, false}, {"AssassinColorbonusitembutton1", 12, 120, false},
      {"Warriorcolorbackgroundbutton1", 17, 120, true}, {"Warriorcolorbackgroundbutton2", 18, 180, true},
      {"Warriorcolorbackgroundbutton3", 53, 240, true}, {"Warriorcolorbackgroundbutton4", 54, 300, true},
      {"Warriorcolorbackgroundbutton5", 55, 360, true}, {"Warriorcolorbackgroundbutton6", 56, 420, true},
      {"Warriorcolorbackgroundbutton7", 57, 480, true}, {"Warriorcolorbackgroundbutton8", 58, 540, true},
      {"Empresscolorbackgroundbutton1", 16, 120, true}, {"Empresscolorbackgroundbutton2", 17, 205, true},
      {"Empresscolorbackgroundbutton3", 18, 290, true}, {"NobleColorbonusitembutton4", 14, 120, false},
      {"NobleColorbonusitembutton5", 22, 205, false},
  };
  // A button added to the app's table without a row here fails at this count, so it cannot go
  // untested unnoticed.
  ASSERT_EQ(std::size(rows), colour::target_buttons().size());
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string name = r.name;
    std::string who = seen_by.count(name) ? seen_by.at(name)
                      : name.rfind("Empress", 0) == 0 ? "Empress"
                      : name.rfind("Noble", 0) == 0   ? "Noble"
                                                      : "Warrior";
    int page = 0;
    for (const auto& b : colour::target_buttons())
      if (b.name == name) page = b.page;
    show_only(who);
    enter(page);
    ASSERT_EQ(h->tap("Panels2color." + name), "");
    const auto colours = rig_colours();
    // The first round checks the tap already made above. The second taps the selected button
    // again, which must leave the same state and play one more click.
    for (int again = 0; again < 2; ++again) {
      const size_t before = clicks();
      if (again) { ASSERT_EQ(h->tap("Panels2color." + name), ""); }
      EXPECT_EQ(code(), r.code);
      EXPECT_EQ(child(colour::kMarker)->x(), r.x);
      EXPECT_EQ(child(colour::kMarker)->y(), 310);
      EXPECT_EQ(child(colour::kCover)->visible(), r.cover);
      if (again) { EXPECT_EQ(clicks(), before + 1); }
    }
    EXPECT_EQ(panel->current_frame(), page);
    EXPECT_TRUE(child("Color1container")->visible());
    EXPECT_EQ(rig_colours(), colours) << "a target button colours nothing";
  }
}

TEST_F(TargetPages, ATapOnTheMarkerReachesTheButtonUnderIt) {
  show_only("Warrior");
  enter(11);
  ASSERT_EQ(h->tap("Panels2color.WarriorColorbonusitembutton3"), "");
  // The bounds are read after the tap, when the marker has moved to x 290 and lies over the third
  // button. Read earlier, they would give the place of the first.
  rt::Rect box = child(colour::kMarker)->global_bounds();
  ASSERT_EQ(h->tap_at((box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2), "");
  EXPECT_EQ(code(), 20);
}

TEST_F(TargetPages, ReenteringAPageManyTimesLeavesOneRunPerTap) {
  show_only("Empress");
  for (int i = 0; i < 10; ++i) enter(13);
  // Handlers are bound on hidden buttons as well, so the Warrior's background buttons are counted
  // here although the Empress does not see them.
  for (const auto& b : page_buttons(13)) EXPECT_EQ(child(b)->events().count("click"), 1u) << b;
  const size_t before = clicks();
  ASSERT_EQ(h->tap("Panels2color.Empresscolorbackgroundbutton2"), "");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(code(), 17);
  EXPECT_EQ(child(colour::kMarker)->x(), 205);
}

// The codes a character can have selected are exactly those its first colour layer has rows for.
TEST_F(TargetPages, SelectableCodesMatchEachCharactersColourRows) {
  for (const auto* c : panels::characters()) {
    SCOPED_TRACE(std::string(c->word));
    show_only(c);
    std::set<int> selectable;
    // Walks the pages open to this character and notes the default code of each, then the code of
    // each button that shows there. On page 1 the Cat adds 1 by entering and 21 by its limbs
    // button.
    for (const auto& p : *c->pages) {
      enter(p.target);
      selectable.insert(code());
      for (const auto& b : colour::target_buttons())
        if (b.page == p.target && child(b.name)->visible()) {
          ASSERT_EQ(h->tap("Panels2color." + std::string(b.name)), "") << b.name;
          selectable.insert(code());
        }
    }
    std::set<int> rows;
    for (const auto& cell : colour::colours_of(*c).first) rows.insert(cell.code);
    // The comparison works both ways: a selectable code without a row would colour nothing, and a
    // row whose code no page or button selects could not be reached from the panel.
    EXPECT_EQ(selectable, rows);
  }
}

// A target button whose marker or cover is absent ends at that step without its click.
TEST_F(TargetPages, ATargetButtonMissingTheMarkerOrCoverEndsThereWithoutAClick) {
  show_only("Science");
  enter(1);
  ASSERT_EQ(code(), 1);
  // remove_child hands over ownership, so the clip stays alive in this pointer until it is added
  // back below.
  std::unique_ptr<rt::Clip> cover = panel->remove_child(child(colour::kCover));
  size_t before = clicks();
  ASSERT_EQ(h->tap("Panels2color.Colorlimbsbutton"), "");
  EXPECT_EQ(child(colour::kMarker)->x(), 205);
  EXPECT_EQ(code(), 21) << "the steps before the cover stay done";
  EXPECT_EQ(clicks(), before);
  panel->add_child(std::move(cover));

  // The cover is back by now, so one clip is missing at a time. Together the two halves fix the
  // order of a button's steps: marker, code, cover, click. Without the cover the code still
  // becomes 21; without the marker it does not change.
  std::unique_ptr<rt::Clip> marker = panel->remove_child(child(colour::kMarker));
  before = clicks();
  ASSERT_EQ(h->tap("Panels2color.Colorbodybutton"), "");
  EXPECT_EQ(code(), 21) << "nothing after the marker's step";
  EXPECT_EQ(clicks(), before);
  panel->add_child(std::move(marker));
  ASSERT_EQ(h->tap("Panels2color.Colorbodybutton"), "");
  EXPECT_EQ(code(), 1);
  EXPECT_EQ(clicks(), before + 1);
}

}  // namespace
}  // namespace colour_test
