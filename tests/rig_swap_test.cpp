#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "panels_fixture.h"
#include "render/renderer.h"

// A swap button must show what it does: with the swapped part worn, the rig on screen looks
// different after the tap. Every swap button of every character, from the characters' tables.
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// Changed pixels a swap must at least make at this window size. Drawing is deterministic, so
// an unchanged picture differs in no pixel at all; this asks for a patch about 20 px across.
constexpr int kLeastChanged = 400;

struct Box {
  int x0, y0, x1, y1;
};

// The screen inside the box only: the rest is not looked at, and drawing less keeps the test quick.
rt::Image screen(rt::Clip& root, const Box& box) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.x1 - box.x0, box.y1 - box.y0);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, -box.x0, -box.y0);
  render::draw_root(cr, root);
  cairo_destroy(cr);
  rt::Image img = render::image_from_surface(surface);
  cairo_surface_destroy(surface);
  return img;
}

// A pixel a person sees change: some channel moves by more than a tenth of its range.
int changed(const rt::Image& a, const rt::Image& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    for (int sh : {0, 8, 16})
      if (std::abs(int((a.pixels[i] >> sh) & 0xff) - int((b.pixels[i] >> sh) & 0xff)) > 25) {
        ++n;
        break;
      }
  return n;
}

class RigSwap : public ::testing::TestWithParam<int> {
 protected:
  const panels::Character& who() const { return *panels::characters()[size_t(GetParam())]; }
};

TEST_P(RigSwap, EverySwapVisiblyMovesItsWornPart) {
  const panels::Character& c = who();
  auto h = panels_test::boot_alone(c, kWidth, kHeight);
  ASSERT_TRUE(h);
  h->advance(400);  // the first layout pass places the rig
  rt::Clip* rig = h->root().child(c.rig);
  rt::Clip* panel = h->root().path("Panels2." + std::string(c.panel));
  ASSERT_TRUE(rig && panel);
  std::map<std::string_view, const panels::Slot*> slots;
  for (const auto& s : *c.slots) slots[s.path] = &s;

  int swaps = 0, least = 1 << 30;
  for (const auto& page : *c.pages) {
    for (const auto& st : page.strips)
      for (const auto* list : {&st.frame1, &st.frame2})
        for (const auto& b : *list) ASSERT_NE(b.kind, panels::Kind::Swap) << b.name << ": a swap in a strip is not driven here";
    for (const auto& button : page.buttons) {
      if (button.kind != panels::Kind::Swap) continue;
      ++swaps;
      SCOPED_TRACE(std::string(button.name) + " on page " + std::to_string(page.page));
      // Wear the swapped part and every neighbour it passes, each as its own button would: a
      // swap moves the part in front of or behind what lies between it and its partner.
      std::map<rt::Clip*, int> frames;
      auto wear = [&](std::string_view path) {
        auto it = slots.find(path);
        if (it == slots.end() || it->second->part == "partner") return;
        const auto m = it->second->meaning;
        if ((m != panels::Frames::Absent && m != panels::Frames::OnOff) || rig->path(path)->current_frame() != 1) return;
        auto [wears, frame] = panels_test::wearing(c, path);
        ASSERT_TRUE(wears) << path << ": no button wears it";
        for (auto p : wears->slots) {
          rt::Clip* s = rig->path(p);
          frames.emplace(s, s->current_frame());
          s->goto_and_stop(frame);
        }
      };
      rt::Rect area;
      for (const auto& [a, b] : button.pairs) {
        const int i = rig->depth_of(rig->path(a)), j = rig->depth_of(rig->path(b));
        for (int d = std::min(i, j); d <= std::max(i, j); ++d) wear(rig->children()[size_t(d)]->name());
        for (auto path : {a, b})
          if (slots.at(path)->part != "partner") area.unite(rig->path(path)->global_bounds());
      }
      ASSERT_FALSE(area.empty()) << "the swapped part draws nothing";
      const Box box{std::clamp(int(area.x0), 0, kWidth), std::clamp(int(area.y0), 0, kHeight), std::clamp(int(area.x1) + 1, 0, kWidth),
                    std::clamp(int(area.y1) + 1, 0, kHeight)};
      ASSERT_TRUE(box.x1 > box.x0 && box.y1 > box.y0) << "the swapped part is off screen";
      panel->goto_and_stop(page.page);
      const std::string path = "Panels2." + std::string(c.panel) + "." + std::string(button.name);
      const rt::Image before = screen(h->root(), box);
      ASSERT_TRUE(h->click(path)) << path;
      const int n = changed(before, screen(h->root(), box));
      EXPECT_GE(n, kLeastChanged) << "pixels changed by the swap";
      least = std::min(least, n);
      ASSERT_TRUE(h->click(path));  // the order as the artwork has it, for the next button
      for (auto [s, f] : frames) s->goto_and_stop(f);
    }
  }
  std::printf("%s: %d swap buttons, the least changes %d pixels at %dx%d\n", std::string(c.word).c_str(), swaps, least, kWidth, kHeight);
}

INSTANTIATE_TEST_SUITE_P(AllCharacters, RigSwap, ::testing::Range(0, 6), [](const auto& info) {
  return std::string(panels::characters()[size_t(info.param)]->word);
});

}  // namespace
