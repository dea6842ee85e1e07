#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "drive/harness.h"

// The character cards of the title screen, as drawn.
namespace {

std::string card(int i) { return "Playgame" + std::to_string(i); }

// What a card draws its looks with: the card itself, or for the clip that takes taps, the
// button that is its face.
const rt::SymbolDef* looks(drive::Harness& app, int i) {
  rt::Clip* c = app.find(card(i));
  if (c && !c->is_button() && !c->children().empty()) c = c->children().front().get();
  return c ? c->symbol() : nullptr;
}

// A card keeps its box in every state it draws: nothing of the portrait reaches past it, so the
// layout measures every card alike.
TEST(TitleArt, EveryCardStateStaysInsideTheCard) {
  auto made = drive::Harness::create({.width = 1080, .height = 1920});
  ASSERT_TRUE(made.ok()) << made.error;
  for (int i = 1; i <= 6; ++i) {
    const rt::SymbolDef* def = looks(**made.value, i);
    ASSERT_NE(def, nullptr);
    const rt::Rect box = def->frames[0].shapes.at(0).bounds;  // the card itself
    for (size_t state = 0; state < std::min<size_t>(def->frames.size(), 3); ++state) {
      rt::Rect drawn;
      for (const auto& s : def->frames[state].shapes) drawn.unite(s.bounds);
      if (drawn.empty()) continue;  // shows the up state
      EXPECT_EQ(drawn.x0, box.x0) << card(i) << " state " << state;
      EXPECT_EQ(drawn.y0, box.y0) << card(i) << " state " << state;
      EXPECT_EQ(drawn.x1, box.x1) << card(i) << " state " << state;
      EXPECT_EQ(drawn.y1, box.y1) << card(i) << " state " << state;
    }
  }
}

// A card under the pointer shows it, as every other button does.
TEST(TitleArt, EveryCardButtonHasAnOverLook) {
  auto made = drive::Harness::create({.width = 1080, .height = 1920});
  ASSERT_TRUE(made.ok()) << made.error;
  for (int i = 1; i <= 6; ++i) {
    const rt::SymbolDef* def = looks(**made.value, i);
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->kind, rt::SymbolDef::Kind::Button) << card(i);
    const auto &up = def->frames.at(0).shapes, &over = def->frames.at(1).shapes;
    bool differs = over.size() != up.size();
    for (size_t k = 0; !differs && k < up.size(); ++k) differs = over[k].fill != up[k].fill || over[k].stroke != up[k].stroke;
    EXPECT_TRUE(differs) << card(i);
  }
}

// The three rows of cards stand evenly apart where the layout's shares meet the links' height,
// and the two links line up where the layout puts their bottoms alike.
TEST(TitleArt, RowsOfCardsStandEvenlyApart) {
  for (auto [w, h] : {std::pair{1080, 1920}, {1536, 2048}}) {
    auto made = drive::Harness::create({.width = w, .height = h});
    ASSERT_TRUE(made.ok()) << made.error;
    drive::Harness& app = **made.value;
    app.advance(300);
    auto box = [&](const std::string& name) { return app.find(name)->global_bounds(); };
    const double upper = box(card(3)).y0 - box(card(1)).y1, lower = box(card(5)).y0 - box(card(3)).y1;
    EXPECT_NEAR(upper, lower, 1.0) << w << "x" << h;
    if (w == 1080) { EXPECT_NEAR(box("Linkbutton2").y1, box("privacyPolicyInGame_Btn").y1, 0.5); }
  }
}

// Each card shows its own character: around the head, where a card shows its figure, the
// six cards differ from one another in most places, not only in the colours behind them.
TEST(TitleArt, TheSixCardsShowSixDifferentHeads) {
  auto made = drive::Harness::create({.width = 1080, .height = 1920});
  ASSERT_TRUE(made.ok()) << made.error;
  drive::Harness& h = **made.value;
  h.advance(300);
  const rt::Image screen = h.capture.capture(h.root(), 1080, 1920);
  auto far = [](uint32_t p, uint32_t q) {
    for (int sh : {0, 8, 16})
      if (std::abs(int((p >> sh) & 0xff) - int((q >> sh) & 0xff)) > 40) return true;
    return false;
  };
  struct Point {
    uint32_t colour;
    bool figure;  // not the card's backdrop
  };
  // A grid over the top of each card's picture, where the head is.
  std::vector<std::vector<Point>> heads;
  for (int i = 1; i <= 6; ++i) {
    const rt::Rect b = h.find(card(i))->global_bounds();
    const double k = b.width() / 464;  // the card is 460 wide under a stroke of 4
    auto at = [&](double x, double y) { return screen.at(int(b.x0 + (2 + x) * k), int(b.y0 + (2 + y) * k)); };
    const uint32_t backdrop = at(24, 100);
    std::vector<Point> head;
    for (double y = 20; y < 175; y += 6)
      for (double x = 80; x < 380; x += 6) head.push_back({at(x, y), far(at(x, y), backdrop)});
    heads.push_back(head);
  }
  for (size_t a = 0; a < heads.size(); ++a)
    for (size_t b = a + 1; b < heads.size(); ++b) {
      int shown = 0, apart = 0;
      for (size_t p = 0; p < heads[a].size(); ++p) {
        if (!heads[a][p].figure && !heads[b][p].figure) continue;
        ++shown;
        apart += far(heads[a][p].colour, heads[b][p].colour);
      }
      ASSERT_GT(shown, 0);
      EXPECT_GT(double(apart) / shown, 0.5) << card(int(a) + 1) << " and " << card(int(b) + 1) << " look alike "
                                            << double(apart) / shown;
    }
}

}  // namespace
