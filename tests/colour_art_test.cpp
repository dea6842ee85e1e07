#include <cmath>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <set>

#include "colour_fixture.h"
#include "render/renderer.h"

namespace colour_test {
namespace {

bool contains(const rt::Rect& outer, const rt::Rect& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

using ColourArt = ColourPanel;

TEST_F(ColourArt, TargetButtonsLieOnTheirPageAtTheirMarkerPlace) {
  for (const auto& b : colour::target_buttons()) {
    SCOPED_TRACE(std::string(b.name));
    rt::Clip* button = child(b.name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->is_button());
    for (int page = 1; page <= colour::kTargetPages; ++page) {
      panel->goto_and_stop(page);
      EXPECT_EQ(button->present(), page == b.page) << "page " << page;
    }
    EXPECT_EQ(button->x(), b.marker_x);
    EXPECT_EQ(button->y(), colour::kMarkerY);
  }
}

// The marker at a button's place marks that button: across its middle, above and below it, and
// on none of the buttons shown beside it (the scenery row steps by 60, the others by 85).
TEST_F(ColourArt, TheMarkerMarksOneButtonOfEitherRow) {
  rt::Clip* marker = child(colour::kMarker);
  panel->goto_and_stop(1);
  for (const auto& row : colour::page_rows()) {
    if (!row.shown) continue;
    std::vector<rt::Clip*> shown;
    for (auto name : *row.shown) shown.push_back(child(name));
    panel->goto_and_stop(row.page);
    for (const auto& b : colour::target_buttons()) {
      rt::Clip* button = child(b.name);
      if (std::find(shown.begin(), shown.end(), button) == shown.end()) continue;
      SCOPED_TRACE(std::string(b.name));
      marker->set_x(b.marker_x);
      marker->set_y(colour::kMarkerY);
      const rt::Rect m = marker->bounds_in_parent(), box = button->bounds_in_parent();
      EXPECT_NEAR((m.x0 + m.x1) / 2, (box.x0 + box.x1) / 2, 0.5);
      EXPECT_TRUE(m.y0 < box.y0 && m.y1 > box.y1);
      for (rt::Clip* other : shown) {
        if (other == button) continue;
        const rt::Rect o = other->bounds_in_parent();
        EXPECT_TRUE(m.x1 <= o.x0 || m.x0 >= o.x1) << "the marker reaches " << other->name();
        EXPECT_TRUE(box.x1 <= o.x0 || box.x0 >= o.x1) << "overlaps " << other->name();
      }
    }
  }
}

TEST_F(ColourArt, SharedMembersStandOnEveryPage) {
  std::vector<std::string> shared = {colour::kMarker, colour::kCover, "Gotoitems", "Randomcolor1", "Randomcolor2"};
  for (const auto& t : colour::palette_tabs()) {
    shared.emplace_back(t.button);
    shared.emplace_back(t.container);
  }
  for (int page = 1; page <= colour::kTargetPages; ++page) {
    panel->goto_and_stop(page);
    for (const auto& name : shared) {
      ASSERT_NE(child(name), nullptr) << name;
      EXPECT_TRUE(child(name)->present()) << name << " on page " << page;
    }
    // Everything fits the items panels' box, grids included.
    const rt::Rect b = panel->content_bounds();
    EXPECT_TRUE(contains({-2, -2, 1082, 622}, b)) << page << ": " << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
  }
}

// The cover lies over the right grid of whichever tab is shown, and over no left swatch.
TEST_F(ColourArt, TheCoverSpansEveryRightGridAndNoLeftOne) {
  rt::Rect cover = child(colour::kCover)->global_bounds();
  for (const auto& t : colour::palette_tabs()) {
    for (rt::Clip* s : grid(t.right)->buttons()) EXPECT_TRUE(contains(cover, s->global_bounds())) << t.right;
    for (rt::Clip* s : grid(t.left)->buttons()) {
      rt::Rect b = s->global_bounds();
      EXPECT_TRUE(b.x1 <= cover.x0 || b.x0 >= cover.x1) << t.left;
    }
  }
  EXPECT_TRUE(child(colour::kCover)->takes_taps());
}

// The panel's background takes taps, so nothing under the panel (the items panels' container
// shares its box) is reached through it.
TEST_F(ColourArt, TheBackgroundKeepsTapsFromWhatLiesBeneath) {
  for (const char* under : {"Panels2.Nextbutton", "Panels2.Previousbutton", "Panels2.Gotocolors"}) {
    rt::Clip* b = h->find(under);
    ASSERT_NE(b, nullptr) << under;
    rt::Rect r = b->global_bounds();
    rt::Clip* hit = h->stage().hit_test({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
    ASSERT_NE(hit, nullptr);
    bool in_panel = false;
    for (rt::Clip* c = hit; c; c = c->parent()) in_panel |= c == panel;
    EXPECT_TRUE(in_panel) << under << " reached through the colour panel";
  }
}

TEST_F(ColourArt, PaletteTabsShowAColourOfTheirPalette) {
  for (const auto& t : colour::palette_tabs()) {
    std::set<uint32_t> palette;
    for (const auto& c : grid(t.left)->colors())
      palette.insert(0xff000000u | uint32_t(std::lround(c.rm * 255)) << 16 | uint32_t(std::lround(c.gm * 255)) << 8 |
                     uint32_t(std::lround(c.bm * 255)));
    const auto& shapes = child(t.button)->symbol()->frames[0].shapes;
    ASSERT_FALSE(shapes.empty());
    EXPECT_TRUE(palette.count(shapes[0].fill)) << t.button;
  }
}

// A Warrior coloured through the panel, drawn: the coloured slots show the swatch's tint of
// their own art, and the picture is kept for a look.
TEST_F(ColourArt, AColouredWarriorLooksRight) {
  show_only("Warrior");
  h->find("Panels2")->set_visible(false);
  panel->set_y(1300);
  rt::Clip* warrior = rig(panels::warrior());
  auto draw = [&] { return h->capture.capture(h->root(), 1080, 1920); };
  const rt::Image plain = draw();

  struct Step {
    int page;
    const char* button;  // "" : the page's default
    bool right;
    int tab;
    size_t swatch;
  };
  const Step steps[] = {{1, "", false, 2, 12}, {2, "", false, 1, 3},  {2, "Coloreyebutton", false, 9, 7},
                        {4, "", false, 13, 2},  {4, "", true, 14, 6}, {5, "", false, 1, 8},
                        {7, "", false, 9, 14},  {7, "", true, 4, 10}, {8, "", false, 3, 8},
                        {9, "", false, 12, 18}, {10, "", false, 1, 19}, {12, "", true, 8, 3}};
  std::map<std::string, rt::ColourTransform> given;
  for (const Step& s : steps) {
    enter(s.page);
    if (*s.button) { ASSERT_EQ(h->tap(std::string("Panels2color.") + s.button), ""); }
    const auto& t = colour::palette_tabs()[s.tab - 1];
    ASSERT_EQ(h->tap("Panels2color." + std::string(t.button)), "");
    rt::Clip* sw = swatch(s.right ? t.right : t.left, s.swatch);
    ASSERT_EQ(h->tap(path_of(sw)), "");
    const auto* slots = colour::slots_for(panels::warrior(), s.right ? colour::Layer::Second : colour::Layer::First, code());
    ASSERT_NE(slots, nullptr);
    for (auto p : *slots) given[std::string(p)] = sw->colour();
  }
  const rt::Image coloured = draw();
  // Beside the test binary, so each build keeps its own picture.
  std::error_code ec;
  const auto dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  const std::string file = (ec ? std::filesystem::path(::testing::TempDir()) : dir).string() + "/coloured_warrior.png";
  ASSERT_TRUE(render::write_png(coloured, file));
  std::printf("  picture: %s\n", file.c_str());

  // Each slot: where the picture changed inside its box, it shows its plain art under its tint.
  std::map<std::string, size_t> tinted;
  for (const auto& [path, colour] : given) {
    rt::Clip* slot = warrior->path(path);
    ASSERT_NE(slot, nullptr) << path;
    EXPECT_EQ(slot->colour(), colour) << path;
    rt::Rect b = slot->global_bounds();
    // An empty box is infinite; hold each edge to the window before it becomes a whole number.
    auto edge = [](double v, int size) { return int(std::clamp(v, 0.0, double(size))); };
    for (int y = edge(b.y0, 1920); y < edge(b.y1, 1920); y += 3)
      for (int x = edge(b.x0, 1080); x < edge(b.x1, 1080); x += 3) {
        const uint32_t before = plain.at(x, y), after = coloured.at(x, y);
        if (before == after) continue;
        const uint32_t want = colour.apply(before);
        auto near = [](uint32_t a, uint32_t b, int shift) { return std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) <= 3; };
        if (near(after, want, 16) && near(after, want, 8) && near(after, want, 0)) ++tinted[path];
      }
  }
  // The parts always drawn: the skin and the background colour.
  for (const char* always : {"WarriorSkincolor", "WarriorBackground2"}) EXPECT_GT(tinted[always], 100u) << always;
}

}  // namespace
}  // namespace colour_test
