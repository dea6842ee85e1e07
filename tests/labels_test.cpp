#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "colour/panel_tables.h"
#include "colour/tables.h"
#include "drive/harness.h"
#include "labels/labels.h"
#include "panels/characters.h"
#include "render/text.h"

// The words on the buttons and pages: every label comes from its character's table, reads as
// plain words, and is large enough on screen in the reference windows.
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

// The words a frame draws, its lines joined by spaces.
std::string drawn_text(const rt::FrameDef& f) {
  std::string out;
  for (const auto& sh : f.shapes)
    if (sh.kind == rt::Shape::Kind::Text) out += (out.empty() ? "" : " ") + sh.text;
  return out;
}
// What a button draws in its up state.
std::string drawn_label(const rt::SymbolDef& s) { return drawn_text(s.frames.at(0)); }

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
        if (b->kind != panels::Kind::StripToggle) {
          EXPECT_EQ(drawn_label(*drawn), *label) << where;
          continue;
        }
        // A strip toggle's strip draws its words over it: the further variants on frame 1, the
        // way back on frame 2.
        const std::optional<std::string> back = labels::strip_back_label(*c, *b);
        const rt::SymbolDef* strip = artwork().find(std::string(b->strip) + "_strip");
        ASSERT_TRUE(back.has_value() && strip) << where;
        EXPECT_EQ(drawn_label(*drawn), "") << where;
        EXPECT_EQ(drawn_text(strip->frames.at(0)), *label) << where;
        EXPECT_EQ(drawn_text(strip->frames.at(1)), *back) << where;
        EXPECT_EQ(unreadable(*back), "") << where << ": \"" << *back << "\"";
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

// Groups lettered "Item A", "Item B" … on one character run from A without a gap, so nobody
// looks for an item that is not there.
TEST(Labels, LetteredBonusGroupsRunFromAWithoutAGap) {
  static const std::regex group_key("Bonusitem[0-9]*"), lettered("Item ([A-Z])");
  for (const auto* c : panels::characters()) {
    const labels::Table* t = labels::table_of(c->word);
    ASSERT_NE(t, nullptr);
    std::string letters;
    for (const auto& r : t->buttons) {
      std::smatch m;
      const std::string words(r.words);
      if (std::regex_match(r.key.begin(), r.key.end(), group_key) && std::regex_match(words, m, lettered)) letters += m[1].str();
    }
    EXPECT_EQ(letters, std::string("ABCDEFGH").substr(0, letters.size())) << c->word;
  }
}

// One name for one thing: a bonus or background target button of the colour panel reads as the
// items page's buttons that put on the part it colours ("Picture" for "Picture 2"), for every
// character it is shown for.
TEST(Labels, ColourTargetsNameTheirPartAsTheItemsPagesDo) {
  auto stem = [](std::string label) {
    const size_t at = label.rfind(' ');
    if (at != std::string::npos && label.find_first_not_of("0123456789", at + 1) == std::string::npos) label.resize(at);
    return label;
  };
  int compared = 0;
  for (const auto& target : colour::target_buttons()) {
    if (target.page != 11 && target.page != 13 && target.page != 14) continue;
    const rt::SymbolDef* drawn = artwork().find(std::string(target.name));
    ASSERT_NE(drawn, nullptr) << target.name;
    for (const auto* c : panels::characters()) {
      bool shown = target.page == 14 && c->word == "Noble";  // the only one to reach page 14
      for (const auto& row : colour::page_rows())
        if (row.page == target.page && row.shown && std::count(row.who.begin(), row.who.end(), c->word) &&
            std::count(row.shown->begin(), row.shown->end(), target.name))
          shown = true;
      if (!shown) continue;
      const auto* slots = colour::slots_for(*c, colour::Layer::First, target.code);
      ASSERT_NE(slots, nullptr) << target.name << " for " << c->word;
      for (const auto& page : *c->pages)
        for (const panels::Button* b : buttons_of(page)) {
          if (b->kind != panels::Kind::Set && b->kind != panels::Kind::PickOrRemove && b->kind != panels::Kind::FromNone) continue;
          if (std::find_first_of(b->slots.begin(), b->slots.end(), slots->begin(), slots->end()) == b->slots.end()) continue;
          EXPECT_EQ(drawn_label(*drawn), stem(*labels::button_label(*c, *b))) << target.name << " and " << b->name;
          ++compared;
        }
    }
  }
  EXPECT_GT(compared, 40);
}

// A label keeps clear of its button's sides, by more the wider the button.
TEST(Labels, LabelsKeepClearOfTheirButtonsSides) {
  std::set<std::string> names;
  for (const auto* c : panels::characters())
    for (const auto& page : *c->pages)
      for (const panels::Button* b : buttons_of(page)) names.insert(std::string(b->name));
  for (const auto& t : colour::target_buttons()) names.insert(std::string(t.name));
  for (const auto& name : names) {
    const rt::SymbolDef* def = artwork().find(name);
    ASSERT_NE(def, nullptr) << name;
    const auto& shapes = def->frames.at(0).shapes;
    const rt::Rect face = shapes.at(1).bounds;  // over its shadow
    for (const auto& sh : shapes) {
      if (sh.kind != rt::Shape::Kind::Text) continue;
      const render::TextMetrics m = render::text_metrics(sh);
      const double margin = std::min(sh.x + m.x0 - face.x0, face.x1 - (sh.x + m.x1));
      EXPECT_GE(margin, std::min(12.0, 0.06 * face.width())) << name << " \"" << sh.text << "\"";
    }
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
  EXPECT_EQ(label("WarriorBonusitem2button4", panels::Kind::PickOrRemove), "Weapon 4");
  EXPECT_EQ(label("WarriorSwapglovebutton2", panels::Kind::Swap), "Swap gloves");
  EXPECT_EQ(label("WarriorBackgroundbutton2", panels::Kind::PickOrRemove), "Flags");
  EXPECT_EQ(label("WarriorWingbutton1", panels::Kind::Set), "none");
  EXPECT_EQ(labels::button_label(panels::cat(), panels::make_row("Catweapon2button1", panels::Kind::Swap)), "Swap item B");
}

// The bars' words hold for every character, and the colour panel's random buttons name the
// grid each one fills, not a direction.
TEST(Labels, TheBarsAndTheRandomColourButtonsSayWhatTheyDo) {
  const struct {
    const char* button;
    const char* words;
  } cases[] = {{"Randomitembutton", "Random items"},          {"Randomcolorbutton", "Random colours"},
               {"Settingbutton", "Settings"},                 {"Randomitembuttonlandscape", "Random items"},
               {"Randomcolorbuttonlandscape", "Random colours"}, {"Settingbuttonlandscape", "Settings"},
               {"Panelsbutton1", "Basics"},                   {"Panelsbuttonlandscape1", "Basics"},
               {"Randomcolor1", "Random main colour"},        {"Randomcolor2", "Random second colour"}};
  for (const auto& c : cases) {
    const rt::SymbolDef* b = artwork().find(c.button);
    ASSERT_NE(b, nullptr) << c.button;
    EXPECT_EQ(drawn_label(*b), c.words) << c.button;
  }
}

TEST(Labels, EachColourTargetPageHasAHeadingOfItsOwn) {
  const rt::SymbolDef* panel = artwork().find("Panels2color");
  ASSERT_NE(panel, nullptr);
  std::set<std::string> headings;
  for (int page = 1; page <= int(panel->frames.size()); ++page) {
    const std::string h(labels::colour_heading(page));
    EXPECT_FALSE(h.empty()) << page;
    EXPECT_TRUE(headings.insert(h).second) << "target page " << page << " repeats \"" << h << "\"";
    bool drawn = false;
    for (const auto& sh : panel->frames[page - 1].shapes) drawn |= sh.text == h;
    EXPECT_TRUE(drawn) << "target page " << page;
  }
}

// The smallest text of a subtree on screen: each clip's symbol drawn in every frame and state
// (pages, button looks), at the clip's scale on screen.
struct Smallest {
  double px = 1e9;
  std::string where;
  int texts = 0;
};

void walk(const rt::Clip& clip, Smallest& out, const std::string& path) {
  if (const rt::SymbolDef* s = clip.symbol()) {
    const double scale = std::abs(clip.local_to_global().sx);
    for (const auto& f : s->frames)
      for (const auto& sh : f.shapes) {
        if (sh.kind != rt::Shape::Kind::Text || sh.text.empty()) continue;
        ++out.texts;
        if (sh.font_size * scale < out.px) out = {sh.font_size * scale, path + " \"" + sh.text + "\"", out.texts};
      }
  }
  for (const auto& child : clip.children()) walk(*child, out, path + "." + child->name());
}

struct Window {
  int w, h;
  std::vector<const char*> shown;  // the editing screen's parts in that layout
};

class LabelSize : public ::testing::TestWithParam<Window> {};

TEST_P(LabelSize, NoLabelReadsSmallerThan16Px) {
  const Window win = GetParam();
  drive::Options o;
  o.width = win.w;
  o.height = win.h;
  auto made = drive::Harness::create(o);
  ASSERT_TRUE(made.ok()) << made.error;
  drive::Harness& h = **made.value;
  h.advance(300);
  ASSERT_EQ(h.tap("Playgame1"), "");
  h.advance(300);
  for (const char* part : win.shown) {
    rt::Clip* clip = h.find(part);
    ASSERT_NE(clip, nullptr) << part;
    Smallest s;
    walk(*clip, s, part);
    EXPECT_GT(s.texts, 0) << part;
    EXPECT_GE(s.px, 16.0) << win.w << "x" << win.h << ": " << s.where;
  }
}

INSTANTIATE_TEST_SUITE_P(ReferenceWindows, LabelSize,
                         ::testing::Values(Window{1080, 1920, {"Panels1", "Panels2", "Panels2color", "Panels3"}},
                                           Window{1920, 1080, {"Panels1landscape", "Panels2", "Panels2color", "Panels3landscape"}}));

}  // namespace
