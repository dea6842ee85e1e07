#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "drive/harness.h"
#include "labels/labels.h"
#include "panels/characters.h"

// The words on the items panels' buttons and pages: every label comes from its character's
// table and reads as plain words.
namespace {

const rt::ArtworkDef& artwork() {
  static auto art = drive::Harness::artwork(drive::Harness::default_artwork_path());
  EXPECT_TRUE(art.ok()) << art.error;
  return **art.value;
}

// Every button a page holds, its strips' buttons included.
std::vector<const panels::Button*> buttons_of(const panels::Page& page) {
  std::vector<const panels::Button*> all;
  for (const auto& b : page.buttons) all.push_back(&b);
  for (const auto& s : page.strips) {
    for (const auto& b : s.frame1) all.push_back(&b);
    for (const auto& b : s.frame2) all.push_back(&b);
  }
  return all;
}

// A word glued to a digit, or a word glued out of an instance name, as labels cut from names read.
std::string unreadable(const std::string& label) {
  static const std::regex glued_digit("[A-Za-z][0-9]|[0-9][A-Za-z]");
  static const std::regex glued_name("bonusitem|blankbackground|hairfull|hairfront|hairback|hairstrand|hairtail|"
                                     "hairvisibility|bottomwear|armright|armleft|legright|legleft|\\?",
                                     std::regex::icase);
  if (std::regex_search(label, glued_digit)) return "a digit glued to a word";
  if (std::regex_search(label, glued_name)) return "a glued instance name";
  return "";
}

// What a button draws in its up state, its lines joined by spaces.
std::string drawn_label(const rt::SymbolDef& s) {
  std::string out;
  for (const auto& sh : s.frames.at(0).shapes)
    if (sh.kind == rt::Shape::Kind::Text) out += (out.empty() ? "" : " ") + sh.text;
  return out;
}

TEST(Labels, EveryItemsPanelButtonDrawsItsLabelFromItsTable) {
  for (const auto* c : panels::characters()) {
    for (const auto& page : *c->pages) {
      std::set<std::string> on_page;
      for (const panels::Button* b : buttons_of(page)) {
        const std::string where = std::string(b->name) + " on " + std::string(c->word) + " page " + std::to_string(page.page);
        const std::optional<std::string> label = labels::button_label(*c, *b);
        ASSERT_TRUE(label.has_value()) << where << " has no row in its table";
        EXPECT_EQ(unreadable(*label), "") << where << ": \"" << *label << "\"";
        EXPECT_TRUE(on_page.insert(*label).second) << where << ": \"" << *label << "\" twice on one page";
        const rt::SymbolDef* drawn = artwork().find(std::string(b->name));
        ASSERT_NE(drawn, nullptr) << where;
        EXPECT_EQ(drawn_label(*drawn), *label) << where;
      }
    }
  }
}

TEST(Labels, EveryPageTitleNamesWhatThePageHolds) {
  for (const auto* c : panels::characters()) {
    const rt::SymbolDef* panel = artwork().find(std::string(c->panel));
    ASSERT_NE(panel, nullptr) << c->panel;
    for (const auto& page : *c->pages) {
      const std::optional<std::string> title = labels::page_title(*c, page.page);
      ASSERT_TRUE(title.has_value()) << c->word << " page " << page.page;
      EXPECT_EQ(title->rfind(std::string(c->word) + " \u00b7 ", 0), 0u) << *title;
      EXPECT_EQ(unreadable(*title), "") << *title;
      std::string drawn;
      for (const auto& sh : panel->frames.at(page.page - 1).shapes) drawn += sh.text;
      EXPECT_EQ(drawn, *title) << c->word << " page " << page.page;
    }
    EXPECT_FALSE(labels::page_title(*c, int(c->pages->size()) + 1).has_value()) << c->word << " lists more pages than it has";
  }
}

// A row no button reads is a stale or misspelt key.
TEST(Labels, EveryTableRowLabelsSomeButton) {
  for (const auto* c : panels::characters()) {
    const labels::Table* t = labels::table_of(c->word);
    ASSERT_NE(t, nullptr) << c->word;
    std::set<const labels::Row*> used;
    for (const auto& page : *c->pages)
      for (const panels::Button* b : buttons_of(page)) used.insert(labels::row_for(*t, b->name));
    for (const auto& r : t->buttons) EXPECT_TRUE(used.count(&r)) << c->word << " row " << r.key << " labels no button";
  }
}

TEST(Labels, NameRowsWinAndVariantsGetTheirNumber) {
  const panels::Character& warrior = panels::warrior();
  auto label = [&](std::string_view name, panels::Kind kind) {
    panels::Button b = panels::make_row(name, kind);
    return labels::button_label(warrior, b).value_or("none");
  };
  EXPECT_EQ(label("WarriorNosebutton3", panels::Kind::Set), "Nose 3");
  EXPECT_EQ(label("WarriorMouthbutton9", panels::Kind::Visibility), "Lips on/off");
  EXPECT_EQ(label("WarriorBonusitem2button4", panels::Kind::PickOrRemove), "Item B 4");
  EXPECT_EQ(label("WarriorSwapglovebutton2", panels::Kind::Swap), "Swap gloves");
  EXPECT_EQ(label("WarriorBackgroundbutton2", panels::Kind::PickOrRemove), "Scenery 1");
  EXPECT_EQ(label("WarriorWingbutton1", panels::Kind::Set), "none");
  EXPECT_EQ(labels::button_label(panels::cat(), panels::make_row("Catweapon2button1", panels::Kind::Swap)), "Swap weapon B");
}

}  // namespace
