#include "colour_fixture.h"

namespace colour_test {
namespace {

const char* button_of(std::string_view word) {
  static const std::map<std::string_view, const char*> buttons = {{"Warrior", "Playgame1"}, {"Empress", "Playgame2"},
                                                                   {"Noble", "Playgame3"},   {"Science", "Playgame4"},
                                                                   {"Cat", "Playgame5"},     {"Assassin", "Playgame6"}};
  return buttons.at(word);
}

class CharacterChoice : public ColourPanel {};

// A character choice always runs target page 1's set-up for the new character (the Cat's ends
// on its front hair page), whatever page and palette tab the panel showed.
TEST_F(CharacterChoice, SettlesThePanelForTheChosenCharacter) {
  const std::map<std::string_view, std::vector<std::string>> page_one = {
      {"Warrior", {"Colorbodybutton", "Colormouthbutton"}}, {"Empress", {"Colorbodybutton", "Colormouthbutton"}},
      {"Noble", {"Colorbodybutton", "Colormouthbutton"}},   {"Science", {"Colorbodybutton", "Colorlimbsbutton"}},
      {"Assassin", {"Colorbodybutton", "Colorlimbsbutton"}}};
  for (const auto& [word, shown] : page_one)
    for (int from : {1, 2, 7, 13}) {
      SCOPED_TRACE(std::string(word) + " chosen on target page " + std::to_string(from));
      show_only("Cat");
      panel->set_visible(true);
      enter(from);
      ASSERT_EQ(h->tap("Panels2color.Colorbutton5"), "");
      rt::ClipRef old_swatch = swatch("Color5colors", 0);
      ASSERT_TRUE(h->click(button_of(word)));
      EXPECT_EQ(panel->current_frame(), 1);
      EXPECT_EQ(code(), 1);
      EXPECT_TRUE(child(colour::kMarker)->visible());
      EXPECT_EQ(child(colour::kMarker)->x(), 120);
      EXPECT_TRUE(child(colour::kCover)->visible());
      for (const auto& t : colour::palette_tabs()) EXPECT_EQ(child(t.container)->visible(), t.tab == 1);
      for (const char* b : {"Colorbodybutton", "Colormouthbutton", "Colorlimbsbutton", "CatColorbodybutton"})
        EXPECT_EQ(child(b)->visible(), std::count(shown.begin(), shown.end(), b) > 0) << b;
      EXPECT_EQ(old_swatch.get(), nullptr) << "fresh grids take the place of the old ones";
      EXPECT_EQ(swatch("Color5colors", 0)->parent()->parent(), child("Color5container"));
    }
}

TEST_F(CharacterChoice, TheCatEndsOnItsFrontHairPage) {
  show_only("Warrior");
  enter(1);
  ASSERT_EQ(h->tap("Panels2color.Colorbutton5"), "");
  ASSERT_EQ(h->tap("Panels2color.Colormouthbutton"), "");
  rt::ClipRef kept = swatch("Color1colors", 0);
  // From page 1 the first request asks for the page already shown, so page 1 does not run.
  ASSERT_TRUE(h->click("Playgame5"));
  EXPECT_EQ(panel->current_frame(), 4);
  EXPECT_EQ(code(), 5);
  EXPECT_FALSE(child(colour::kMarker)->visible());
  EXPECT_FALSE(child(colour::kCover)->visible());
  EXPECT_TRUE(child("Color5container")->visible());
  EXPECT_TRUE(child("Colormouthbutton")->visible()) << "page 1's buttons stay as they were";
  EXPECT_EQ(kept.get(), swatch("Color1colors", 0)) << "no grids were built";

  // From another page the road goes through page 1, which sets the Cat's buttons there.
  enter(9);
  ASSERT_TRUE(h->click("Playgame5"));
  EXPECT_EQ(panel->current_frame(), 4);
  EXPECT_TRUE(child("Color1container")->visible());
  EXPECT_TRUE(child("CatColorbodybutton")->visible());
  EXPECT_FALSE(child("Colormouthbutton")->visible());
}

TEST_F(CharacterChoice, ColoursStayThroughChoicesAndRebuiltGrids) {
  ASSERT_TRUE(h->click("Playgame1"));
  panel->set_visible(true);
  enter(4);
  rt::Clip* s = swatch("Color1colors", 7);
  const rt::ColourTransform given = s->colour();
  ASSERT_EQ(h->tap(path_of(s)), "");
  ASSERT_TRUE(h->click("Playgame2"));
  ASSERT_TRUE(h->click("Playgame1"));
  EXPECT_EQ(h->find("WarriorCharacter.WarriorHairfront1")->colour(), given);
}

// The road of one colour in a narrow window: items pages turned while the panel is hidden,
// then the panel shown on the target page of the items page on show, with its default.
TEST_F(CharacterChoice, ItemsPagesSelectTheirTargetPageWhileThePanelIsHidden) {
  for (const auto* c : panels::characters()) {
    SCOPED_TRACE(std::string(c->word));
    ASSERT_TRUE(h->click(button_of(c->word)));
    EXPECT_FALSE(panel->visible());
    rt::Clip* items = h->find("Panels2." + std::string(c->panel));
    for (const auto& p : *c->pages) {
      items->goto_and_stop(p.page == 1 ? 2 : 1);
      items->goto_and_stop(p.page);
      EXPECT_EQ(panel->current_frame(), p.target) << "items page " << p.page;
    }
  }
}

TEST_F(CharacterChoice, EverySlotTheTablesNameIsInItsRig) {
  for (const auto* c : panels::characters()) {
    std::set<std::string_view> listed;
    for (const auto& s : *c->slots) listed.insert(s.path);
    const auto& t = colour::colours_of(*c);
    for (const auto* cells : {&t.first, &t.second})
      for (const auto& cell : *cells)
        for (auto p : cell.slots) {
          EXPECT_TRUE(listed.count(p)) << c->word << ": " << p << " not in its slot list";
          EXPECT_NE(rig(*c)->path(p), nullptr) << c->word << ": " << p << " not in its rig";
        }
  }
}

}  // namespace
}  // namespace colour_test
