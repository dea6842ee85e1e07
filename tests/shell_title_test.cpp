/*
 * Tapping a character's button on the title screen should show that character's rig and items
 * panel, hide the title, set the colour panel to match the panel's page and start the music. The
 * expected results for the six characters are held in one table. The tests boot a harness, change
 * some clips beforehand so that a result can't be a leftover, make the choice and compare clips,
 * members and sound events. Home is pressed between choices to bring the title back. Only the
 * first choice after boot sets the toggles and plays a click, so tests of later choices must make
 * one first.
 */
#include "shell_fixture.h"

namespace {

using shell_test::boot;
using shell_test::sounds_since;

// Where the colour panel stands after the choice, and the colour target code its entry
// script sets.
struct Settled {
  // The frame of `Panels2color`, not the page of the items panel.
  int target_page;
  // Kept apart from the frame because the two aren't tied by a fixed step: the Cat's page 6 gives
  // frame 7 with code 59, while the Noble's gives frame 7 with code 8.
  double code;
};

struct Row {
  const char* button;
  const char* rig;
  const char* panel;
  Settled on_page1;  // the choice's own pages
  Settled on_page6;  // the coat, bottomwear, torso or strands page's
  // The opacity expected of the second tab in both the portrait and the landscape bar; only the
  // Cat's row differs from 1.
  double tab2_alpha;
};

// Rows as the title screen's table gives them; the rig and panel paths are spelled out.
constexpr Row kRows[] = {
    {"Playgame1", "WarriorCharacter", "Panels2.Warriorpanels2", {1, 1}, {9, 10}, 1},
    {"Playgame2", "EmpressCharacter", "Panels2.Empresspanels2", {1, 1}, {8, 9}, 1},
    {"Playgame3", "NobleCharacter", "Panels2.Noblepanels2", {1, 1}, {7, 8}, 1},
    {"Playgame4", "ScienceCharacter", "Panels2.Sciencepanels2", {1, 1}, {6, 7}, 1},
    {"Playgame5", "CatCharacter", "Panels2.Catpanels2", {4, 5}, {7, 59}, 0.5},
    {"Playgame6", "AssassinCharacter", "Panels2.Assassinpanels2", {1, 1}, {6, 7}, 1},
};

// The panel keeps its page, and the colour panel offers that page's targets.
TEST(ShellTitle, EachCharacterButtonOpensItsOwnEditingScreen) {
  // Six rows on two pages make twelve cases, each with its own boot, so every choice here is a
  // first one.
  for (const Row& row : kRows)
    for (int page : {1, 6}) {
      SCOPED_TRACE(testing::Message() << row.button << " on items page " << page);
      auto h = boot();
      ASSERT_TRUE(h);
      h->find(row.panel)->goto_and_stop(page);
      // No row settles on page 3, so a colour panel the choice failed to move can't match by
      // chance.
      h->find("Panels2color")->goto_and_stop(3);  // wherever another character left it
      ASSERT_EQ(h->tap(row.button), "");
      for (const Row& other : kRows) {
        // The rows are compared by address, so exactly one rig and one panel may be visible, and
        // the other five of each must be hidden.
        EXPECT_EQ(h->visible(other.rig), &other == &row) << other.rig;
        EXPECT_EQ(h->visible(other.panel), &other == &row) << other.panel;
      }
      const Settled& settled = page == 1 ? row.on_page1 : row.on_page6;
      EXPECT_EQ(h->frame_of("Panels2color"), settled.target_page);
      EXPECT_EQ(h->num("Panels2color.colorselection"), settled.code);
      EXPECT_EQ(h->frame_of(row.panel), page) << "the panel stays on its page";
      EXPECT_FALSE(h->visible("Panels2color")) << "narrow layouts hide the colour panel";
      EXPECT_EQ(h->find("Panels1.Panelsbutton2")->alpha(), row.tab2_alpha);
      EXPECT_EQ(h->find("Panels1landscape.Panelsbuttonlandscape2")->alpha(), row.tab2_alpha);
      for (const char* path : shell_test::kTitleItems) EXPECT_FALSE(h->visible(path)) << path;
      EXPECT_FALSE(h->visible("privacyPolicyInGame_Btn"));
    }
}

// The first request may find the page already shown; the second always enters its page, so
// its entry script runs at every choice.
TEST(ShellTitle, TheColourPanelEntersItsStartingPageAgainAtEveryChoice) {
  auto h = boot();
  ASSERT_TRUE(h);
  rt::Clip* colours = h->find("Panels2color");
  std::vector<int> entered;
  // Each script gets its own copy of the page number, since the loop variable is gone when it
  // runs. Entries to pages other than 1, 2 and 4 go unrecorded.
  for (int page : {1, 2, 4}) colours->set_frame_script(page, [&entered, page] { entered.push_back(page); });
  // The Cat goes by way of page 1 to 4, the others by way of 2 to 1. After `Playgame1` the panel
  // already stands on 1, so the Cat's first request enters nothing and only 4 is recorded. Chosen
  // again from page 4, it records 1 and 4. The order of the choices matters for this reason.
  const std::pair<const char*, std::vector<int>> choices[] = {
      {"Playgame1", {2, 1}}, {"Playgame5", {4}}, {"Playgame5", {1, 4}}, {"Playgame2", {2, 1}}, {"Playgame2", {2, 1}}};
  for (const auto& [button, pages] : choices) {
    // Emptied just before the click, so entries from the last round don't count.
    entered.clear();
    ASSERT_TRUE(h->click(button)) << button;
    EXPECT_EQ(entered, pages) << button;
    ASSERT_TRUE(h->click("Settingboxes.Settingbox.Homebutton"));
  }
}

TEST(ShellTitle, TheCatsHalfOpaqueHairTabIsRestoredByTheNextCharacter) {
  auto h = boot();
  ASSERT_TRUE(h);
  ASSERT_EQ(h->tap("Playgame5"), "");
  EXPECT_EQ(h->find("Panels1.Panelsbutton2")->alpha(), 0.5);
  h->click("Settingboxes.Settingbox.Homebutton");
  ASSERT_EQ(h->tap("Playgame6"), "");
  EXPECT_EQ(h->find("Panels1.Panelsbutton2")->alpha(), 1);
  EXPECT_EQ(h->find("Panels1landscape.Panelsbuttonlandscape2")->alpha(), 1);
}

TEST(ShellTitle, TheWideLayoutLeavesTheColourPanelAlone) {
  drive::Options wide;
  wide.width = 1920;
  wide.height = 1080;
  auto h = boot(wide);
  ASSERT_TRUE(h);
  // Boot hides the colour panel, so it is shown by hand first. Otherwise the test couldn't tell a
  // panel left alone from one the choice had hidden.
  h->find("Panels2color")->set_visible(true);
  ASSERT_TRUE(h->click("Playgame1"));
  EXPECT_TRUE(h->visible("Panels2color"));
}

// The choice leaves `Gotocolors` to the container; Previous and Next it sets as the shown
// panel's page calls for.
TEST(ShellTitle, TheChoiceLeavesGotocolorsAsItWasAndMatchesPreviousAndNextToThePage) {
  auto h = boot();
  ASSERT_TRUE(h);
  const char* buttons[] = {"Panels2.Previousbutton", "Panels2.Nextbutton", "Panels2.Gotocolors"};
  // Previous and Next start out opposite to what is expected, so the choice itself must set both.
  // `Gotocolors` is hidden beforehand and must still be hidden afterwards.
  h->find(buttons[0])->set_visible(true);
  h->find(buttons[1])->set_visible(false);
  h->find(buttons[2])->set_visible(false);
  ASSERT_EQ(h->tap("Playgame2"), "");
  EXPECT_FALSE(h->visible(buttons[0]));
  EXPECT_TRUE(h->visible(buttons[1]));
  EXPECT_FALSE(h->visible(buttons[2]));
}

TEST(ShellTitle, TheFirstChoiceStartsTheMusicOverAndPlaysOneClick) {
  auto h = boot();
  ASSERT_TRUE(h);
  // Whatever the toggles showed before, the first choice turns both on.
  h->find("Settingboxes.Settingbox.Togglemusic")->goto_and_stop(2);
  const size_t from = h->sound.events.size();
  ASSERT_EQ(h->tap("Playgame4"), "");
  // The muted boot music on #2 is stopped and played afresh on #3, so the tune is heard from its
  // start. The click comes last, on #4.
  EXPECT_EQ(sounds_since(*h, from),
            (std::vector<std::string>{"stop #2", "play _2Crusade_HeavyIndustry #3", "volume #3 0.7", "play _1Mainbuttons #4",
                                      "volume #4 0.7"}));
  EXPECT_EQ(h->num("st"), 0.7);
  EXPECT_EQ(h->num("stmusic"), 0.7);
  EXPECT_EQ(h->num("Togglemusicstate"), 1);
  EXPECT_EQ(h->num("Togglesoundstate"), 1);
  EXPECT_EQ(h->num("Gamestarted"), 2);
  EXPECT_EQ(h->frame_of("Settingboxes.Settingbox.Togglemusic"), 1);
  EXPECT_EQ(h->frame_of("Settingboxes.Settingbox.Togglesound"), 1);
}

TEST(ShellTitle, LaterChoicesRestartTheMusicOnlyWhenItIsOnAndNeverClick) {
  auto h = boot();
  ASSERT_TRUE(h);
  ASSERT_EQ(h->tap("Playgame1"), "");
  h->click("Settingboxes.Settingbox.Homebutton");  // click #5, music #3 stopped

  size_t from = h->sound.events.size();
  ASSERT_EQ(h->tap("Playgame2"), "");
  // Two events only: the music on a new channel and its volume. The click belongs to the first
  // choice alone.
  EXPECT_EQ(sounds_since(*h, from), (std::vector<std::string>{"play _2Crusade_HeavyIndustry #6", "volume #6 0.7"}));

  h->click("Settingboxes.Settingbox.Togglemusic");  // off: music #6 to 0, click #7
  h->click("Settingboxes.Settingbox.Homebutton");   // click #8, music #6 stopped
  from = h->sound.events.size();
  ASSERT_EQ(h->tap("Playgame3"), "");
  // The music is off and a later choice has no click, so nothing at all is played.
  EXPECT_TRUE(sounds_since(*h, from).empty());
  EXPECT_EQ(h->num("Togglemusicstate"), 2) << "the settings box's choice holds after Home";
  EXPECT_EQ(h->num("Togglesoundstate"), 1);
}

TEST(ShellTitle, TheChoiceResetsNothingOnTheRigOrItsPanel) {
  auto h = boot();
  ASSERT_TRUE(h);
  rt::Clip* rig = h->find("EmpressCharacter");
  ASSERT_NE(rig, nullptr);
  ASSERT_GE(rig->children().size(), 2u);
  // The second child stands for any slot of the rig; the size check above makes sure it exists.
  rt::Clip* slot = rig->child_at(1);
  const rt::ColourTransform tint{0.5, 1, 1, 1, 0, 0, 0, 0};
  slot->set_colour(tint);
  slot->set_visible(false);
  h->find("Panels2.Empresspanels2")->goto_and_stop(5);
  ASSERT_EQ(h->tap("Playgame2"), "");
  h->click("Settingboxes.Settingbox.Homebutton");
  // Another character is chosen in between, so the Empress is left and entered again before her
  // slot and page are compared.
  ASSERT_EQ(h->tap("Playgame1"), "");
  h->click("Settingboxes.Settingbox.Homebutton");
  ASSERT_EQ(h->tap("Playgame2"), "");
  EXPECT_EQ(slot->colour(), tint);
  EXPECT_FALSE(slot->visible());
  EXPECT_EQ(h->frame_of("Panels2.Empresspanels2"), 5);
}

}  // namespace
