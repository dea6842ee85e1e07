// Agreements between tables that different parts of the app keep for the same character: the
// random colours against the palette grids, and the clear against the random-items draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "actions/tables.h"
#include "colour/panel_tables.h"
#include "colour/tables.h"
#include "colour_fixture.h"
#include "corvane/utils/colour_schemes.h"

namespace {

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
TEST(ReviewTables, ARandomColourReachesWhatASwatchOfItsLayerReaches) {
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
TEST(ReviewTables, EveryPickerCellBelongsToAPickerOfTheRandomButtons) {
  std::set<std::string> handlers;
  for (const auto& r : colour::random_rows())
    for (std::string_view p : {r.first, r.second})
      if (!p.empty()) handlers.insert(std::string(p.substr(0, p.size() - 1)));
  for (const auto* rows : actions::character_actions())
    for (const auto& cell : rows->picker_cells)
      EXPECT_TRUE(handlers.count(std::string(cell.handler))) << rows->character->word << " " << cell.handler;
}

// The random-items action draws exactly the slots that the clear sends to frame 1; the Assassin
// draws its background picture besides, which the clear leaves on its frame.
TEST(ReviewTables, TheDrawnSlotsAreTheSlotsTheClearFrames) {
  for (const auto* rows : actions::character_actions()) {
    SCOPED_TRACE(std::string(rows->character->word));
    Slots framed(rows->clear.frame_and_identity.begin(), rows->clear.frame_and_identity.end());
    framed.insert(rows->clear.eyebrow);
    framed.insert(rows->clear.frame_only.begin(), rows->clear.frame_only.end());
    if (rows->character->word == "Assassin") framed.insert("AssassinBackground2");
    Slots drawn;
    size_t listed = 0;
    for (const auto& roll : rows->rolls) {
      drawn.insert(roll.slots.begin(), roll.slots.end());
      listed += roll.slots.size();
    }
    EXPECT_EQ(drawn, framed);
    EXPECT_EQ(listed, drawn.size()) << "a slot drawn twice";
  }
}

// The palettes' own shape, which a mistyped colour breaks: no colour twice across the fourteen
// palettes or in the random colours; the greys fall from white; in each hue family the
// saturation grows along each row (but for the fifth colour of the sky blues' last row) and the
// brightness falls down each column.
TEST(ReviewTables, ThePalettesKeepTheirShape) {
  std::map<std::string_view, std::span<const uint32_t>> schemes;
  for (const auto& row : corvane::utils::default_colour_schemes()) schemes[row.name] = row.colours;
  auto channels = [](uint32_t c) { return std::array<int, 3>{int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)}; };
  auto brightness = [&](uint32_t c) { auto ch = channels(c); return *std::max_element(ch.begin(), ch.end()); };
  auto saturation = [&](uint32_t c) {
    auto ch = channels(c);
    int M = *std::max_element(ch.begin(), ch.end()), m = *std::min_element(ch.begin(), ch.end());
    return M == 0 ? 0.0 : double(M - m) / M;
  };

  std::set<uint32_t> palettes;
  size_t palette_colours = 0;
  for (int n = 1; n <= 14; ++n) {
    auto colours = schemes.at("Color" + std::to_string(n));
    palettes.insert(colours.begin(), colours.end());
    palette_colours += colours.size();
  }
  EXPECT_EQ(palettes.size(), palette_colours) << "a colour stands twice in the palettes";
  auto all = schemes.at("AllColors");
  EXPECT_EQ(std::set<uint32_t>(all.begin(), all.end()).size(), all.size());

  auto greys = schemes.at("Color3");
  EXPECT_EQ(greys.front(), 0xFFFFFFu);
  for (size_t i = 0; i < greys.size(); ++i) {
    auto ch = channels(greys[i]);
    EXPECT_TRUE(ch[0] == ch[1] && ch[1] == ch[2]) << i;
    if (i > 0) EXPECT_LT(brightness(greys[i]), brightness(greys[i - 1])) << i;
  }

  for (int n = 4; n <= 14; ++n) {
    std::string name = "Color" + std::to_string(n);
    auto colours = schemes.at(name);
    ASSERT_EQ(colours.size(), 20u) << name;
    auto at = [&](int row, int col) { return colours[row * 5 + col]; };
    for (int row = 0; row < 4; ++row)
      for (int col = 1; col < 5; ++col) {
        bool dip = n == 8 && row == 3 && col == 4;
        EXPECT_EQ(saturation(at(row, col)) > saturation(at(row, col - 1)), !dip) << name << " row " << row << " col " << col;
      }
    for (int col = 0; col < 5; ++col)
      for (int row = 1; row < 4; ++row)
        EXPECT_LT(brightness(at(row, col)), brightness(at(row - 1, col))) << name << " row " << row << " col " << col;
  }
}

// A colouring whose slot is absent ends there, as every handler does at a failed step: the
// slots before it keep their new colour, the ones after it and the click do not come.
class ColourFailure : public colour_test::ColourPanel {};

TEST_F(ColourFailure, ASwatchOrRandomColourMissingASlotEndsThereWithoutAClick) {
  struct Case {
    const char* what;
    std::function<std::string()> tap;
  };
  show_only("Noble");
  enter(9);  // coat: layers 1 and 3, then layers 2 and 4
  ASSERT_EQ(code(), 10);
  ASSERT_EQ(h->tap("Panels2color.Colorbutton4"), "");
  rt::Clip* noble = h->find("NobleCharacter");
  const std::vector<Case> cases = {
      {"left grid", [&] { return h->tap(path_of(swatch("Color4colors", 7))); }},
      {"right grid", [&] { return h->tap(path_of(swatch("Color4part2colors", 7))); }},
      {"Randomcolor1", [&] { return h->tap("Panels2color.Randomcolor1"); }},
      {"Randomcolor2", [&] { return h->tap("Panels2color.Randomcolor2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool first = std::string_view(c.what) == "left grid" || std::string_view(c.what) == "Randomcolor1";
    const char* kept = first ? "NobleCoat1" : "NobleCoat2";
    const char* gone = first ? "NobleCoat3" : "NobleCoat4";
    noble->child(kept)->set_colour(rt::ColourTransform{});
    std::unique_ptr<rt::Clip> taken = noble->remove_child(noble->child(gone));
    ASSERT_TRUE(taken);
    h->next_randoms({0.5});
    const size_t clicks_before = clicks();
    ASSERT_EQ(c.tap(), "");
    EXPECT_FALSE(noble->child(kept)->colour().is_identity()) << "the slot before the missing one is coloured";
    EXPECT_EQ(clicks(), clicks_before) << "no click after a failed step";

    noble->add_child(std::move(taken));
    ASSERT_EQ(c.tap(), "");
    EXPECT_EQ(clicks(), clicks_before + 1) << "with every slot there the tap clicks";
  }
}

// A target button whose marker or cover is absent ends at that step without its click.
TEST_F(ColourFailure, ATargetButtonMissingTheMarkerOrCoverEndsThereWithoutAClick) {
  show_only("Science");
  enter(1);
  ASSERT_EQ(code(), 1);
  std::unique_ptr<rt::Clip> cover = panel->remove_child(child(colour::kCover));
  size_t before = clicks();
  ASSERT_EQ(h->tap("Panels2color.Colorlimbsbutton"), "");
  EXPECT_EQ(child(colour::kMarker)->x(), 205);
  EXPECT_EQ(code(), 21) << "the steps before the cover stay done";
  EXPECT_EQ(clicks(), before);
  panel->add_child(std::move(cover));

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
