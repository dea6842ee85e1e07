#include <set>

#include "actions/hidden_pickers.h"
#include "actions/tables.h"
#include "colour_fixture.h"

namespace colour_test {
namespace {

const std::set<int> kOneLayer = {1, 2, 4, 16, 17, 18, 53, 54, 55, 56, 57, 58};

TEST(RandomColourTable, EachHiddenPickerStandsInOneCell) {
  std::set<std::string_view> names;
  size_t first = 0, second = 0;
  for (const auto& r : colour::random_rows()) {
    EXPECT_FALSE(r.first.empty()) << r.code;
    ++first;
    names.insert(r.first);
    EXPECT_EQ(r.second.empty(), kOneLayer.count(r.code) > 0) << r.code;
    if (!r.second.empty()) {
      ++second;
      names.insert(r.second);
    }
  }
  EXPECT_EQ(first, 31u);
  EXPECT_EQ(second, 19u);
  EXPECT_EQ(names.size(), 50u);
}

// The cover shows exactly for the codes with one colour layer, whoever selects them.
TEST(RandomColourTable, TheCoverFollowsTheCodeEverywhere) {
  for (const auto& b : colour::target_buttons()) EXPECT_EQ(b.cover, kOneLayer.count(b.code) > 0) << b.name;
  for (const auto& r : colour::page_rows())
    EXPECT_EQ(r.cover, kOneLayer.count(r.code) > 0) << "target page " << r.page << " code " << r.code;
}

class RandomButtons : public ColourPanel {
 protected:
  corvane::utils::CvnColorpicker* hidden(std::string_view name) { return actions::hidden_picker(ctx(), name); }
  bool pickers_built() { return hidden("Skin1colors") != nullptr; }
  std::string_view asked(int code, bool second) {
    for (const auto& r : colour::random_rows())
      if (r.code == code) return second ? r.second : r.first;
    return {};
  }
};

// Where no hidden picker answers (an unset code, a code outside the table, a layer the code
// lacks, or no picker of that name), a tap draws nothing and plays one click.
TEST_F(RandomButtons, NoPickerNoDrawOneClick) {
  show_only("Warrior");
  enter(4);
  std::vector<std::optional<int>> codes = {std::nullopt, 0, 25, 62};
  for (int k = 1; k <= 22; ++k) codes.push_back(k);
  for (int k = 53; k <= 61; ++k) codes.push_back(k);
  for (const auto& c : codes) {
    for (bool second : {false, true}) {
      if (c && !asked(*c, second).empty() && hidden(asked(*c, second))) continue;
      SCOPED_TRACE((c ? std::to_string(*c) : std::string("unset")) + (second ? " Randomcolor2" : " Randomcolor1"));
      if (c) set_code(*c);
      else panel->members().set(colour::kCode, rt::Value{});
      const auto before = rig_colours();
      const size_t draws = h->random.draws, clicks_before = clicks();
      ASSERT_EQ(h->tap(second ? "Panels2color.Randomcolor2" : "Panels2color.Randomcolor1"), "");
      EXPECT_EQ(h->random.draws, draws);
      EXPECT_EQ(clicks(), clicks_before + 1);
      EXPECT_EQ(rig_colours(), before);
    }
  }
}

// With the hidden pickers built, a tap makes one draw from the picker of the code and layer,
// whose handler gives the colour to the slots a swatch of that layer's grid would, and then
// one click plays; the panel's selection stays.
TEST_F(RandomButtons, OneDrawFromThePickerOfTheCodeAndLayerThenOneClick) {
  if (!pickers_built()) GTEST_SKIP() << "the hidden pickers are not built yet";
  add_missing_slots();
  for (const auto* c : panels::characters()) {
    show_only(c);
    enter(4);
    ASSERT_EQ(h->tap("Panels2color.Colorbutton3"), "");
    for (bool second : {false, true}) {
      const auto& cells = second ? colour::colours_of(*c).second : colour::colours_of(*c).first;
      for (const auto& cell : cells) {
        if (second && kOneLayer.count(cell.code)) continue;  // the Empress's right-grid-only rows
        SCOPED_TRACE(std::string(c->word) + " code " + std::to_string(cell.code) + (second ? " layer 2" : " layer 1"));
        auto* picker = hidden(asked(cell.code, second));
        ASSERT_NE(picker, nullptr);
        set_code(cell.code);
        child(colour::kMarker)->set_x(333);
        h->next_randoms({0.5});
        const size_t draws = h->random.draws, clicks_before = clicks();
        ASSERT_EQ(h->tap(second ? "Panels2color.Randomcolor2" : "Panels2color.Randomcolor1"), "");
        EXPECT_EQ(h->random.draws, draws + 1);
        EXPECT_EQ(clicks(), clicks_before + 1);
        const rt::ColourTransform drawn = picker->buttons()[picker->buttons().size() / 2]->colour();
        for (auto p : cell.slots) EXPECT_EQ(rig(*c)->path(p)->colour(), drawn) << p;
        EXPECT_EQ(code(), cell.code);
        EXPECT_EQ(child(colour::kMarker)->x(), 333);
        EXPECT_TRUE(child("Color3container")->visible());
      }
    }
  }
}

// The random colours against the palette grids: both tables name the slots of one code.
using Slots = std::set<std::string_view>;

Slots as_set(const std::vector<panels::SlotPath>* v) { return v ? Slots(v->begin(), v->end()) : Slots{}; }

Slots picker_slots(const actions::CharacterActions& rows, std::string_view picker) {
  // A hidden picker's handler bears its name without the final s.
  std::string_view handler = picker.substr(0, picker.size() - 1);
  for (const auto& cell : rows.picker_cells)
    if (cell.handler == handler) return Slots(cell.slots.begin(), cell.slots.end());
  return {};
}

// A random colour at a code colours what a swatch of the same layer colours at that code, on
// every character. Two places differ: the Warrior's background picture takes a random colour
// through the Empress's background-picture picker, and on the Empress the right grid also
// serves skin, mouth and eyebrows, for which the second random button asks no picker.
TEST(RandomColourTable, ARandomColourReachesWhatASwatchOfItsLayerReaches) {
  for (const auto* rows : actions::character_actions()) {
    const panels::Character& who = *rows->character;
    for (const colour::RandomRow& r : colour::random_rows()) {
      for (colour::Layer layer : {colour::Layer::First, colour::Layer::Second}) {
        std::string_view picker = layer == colour::Layer::First ? r.first : r.second;
        SCOPED_TRACE(std::string(who.word) + " code " + std::to_string(r.code) +
                     (layer == colour::Layer::First ? " first layer" : " second layer"));
        Slots swatch = as_set(colour::slots_for(who, layer, r.code));
        if (picker.empty()) {
          bool empress_one_layer = who.word == "Empress" && (r.code == 1 || r.code == 2 || r.code == 4);
          if (!empress_one_layer) {
            EXPECT_TRUE(swatch.empty());
          }
          continue;
        }
        Slots random = picker_slots(*rows, picker);
        if (who.word == "Warrior" && picker == "Background3part1colors") {
          EXPECT_TRUE(swatch.empty());
          EXPECT_EQ(random, Slots{"WarriorBackground1"});
          continue;
        }
        EXPECT_EQ(random, swatch) << picker;
      }
    }
  }
}

// Every picker cell of a character belongs to a picker that a random-colour button can ask.
TEST(RandomColourTable, EveryPickerCellBelongsToAPickerOfTheRandomButtons) {
  std::set<std::string> handlers;
  for (const auto& r : colour::random_rows())
    for (std::string_view p : {r.first, r.second})
      if (!p.empty()) handlers.insert(std::string(p.substr(0, p.size() - 1)));
  for (const auto* rows : actions::character_actions())
    for (const auto& cell : rows->picker_cells)
      EXPECT_TRUE(handlers.count(std::string(cell.handler))) << rows->character->word << " " << cell.handler;
}

}  // namespace
}  // namespace colour_test
