#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "colour/tables.h"
#include "panels_fixture.h"

// A swatch must visibly colour what its target draws: for every colour target code of every
// character, the rig on screen is drawn before and after a saturated swatch's transform lands
// on the code's slots, with the part worn through its own button where its first frame is empty.
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// What the colour panel copies from a saturated swatch: multipliers only.
const rt::ColourTransform kSwatch{1, 0.1, 0.1, 1, 0, 0, 0, 0};
// Paints everything a slot draws, outlines too, in a colour no art uses.
const rt::ColourTransform kSolid{0, 0, 0, 1, 255, 0, 255, 0};

// The rig's box on screen: nothing outside it changes, so the counts look only here.
struct Box {
  int x0, y0, x1, y1;
};

// A pixel a person sees change: a channel moves further than a dark outline does under a tint.
int changed(const rt::Image& a, const rt::Image& b, const Box& box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const uint32_t p = a.at(x, y), q = b.at(x, y);
      for (int sh : {0, 8, 16})
        if (std::abs(int((p >> sh) & 0xff) - int((q >> sh) & 0xff)) > 48) {
          ++n;
          break;
        }
    }
  return n;
}

int solid_pixels(const rt::Image& img, const Box& box) {
  int n = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const uint32_t p = img.at(x, y);
      const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      n += r >= 200 && b >= 200 && g <= 60;
    }
  return n;
}

// What one code's swatch does on screen, in pixels: how many change (and how many of those
// below the head), how many of the slots' pixels show, and how many they draw with the rest of
// the rig hidden.
struct Figure {
  int code;
  colour::Layer layer;
  int changed, below, shown, drawn;
};

class RigColour : public ::testing::TestWithParam<int> {
 protected:
  const panels::Character& who() const { return *panels::characters()[size_t(GetParam())]; }

  std::vector<Figure> measure() {
    const panels::Character& c = who();
    auto h = panels_test::boot_alone(c, kWidth, kHeight);
    if (!h) return {};
    h->advance(400);  // the first layout pass places the rig
    rt::Clip* rig = h->root().child(c.rig);
    auto picture = [&] { return h->capture.capture(h->root(), kWidth, kHeight); };
    const rt::Rect r = rig->global_bounds();
    const Box box{std::clamp(int(r.x0), 0, kWidth), std::clamp(int(r.y0), 0, kHeight), std::clamp(int(r.x1) + 1, 0, kWidth),
                  std::clamp(int(r.y1) + 1, 0, kHeight)};
    // Every chin lies above 36% of its rig's height: below that is the body.
    const Box body{box.x0, box.y0 + (box.y1 - box.y0) * 36 / 100, box.x1, box.y1};
    const rt::Image startup = picture();
    std::map<std::string_view, panels::Frames> meaning;
    for (const auto& s : *c.slots) meaning[s.path] = s.meaning;

    std::vector<Figure> out;
    const auto& tables = colour::colours_of(c);
    for (auto [layer, cells] : {std::pair{colour::Layer::First, &tables.first}, {colour::Layer::Second, &tables.second}}) {
      for (const colour::Cell& cell : *cells) {
        // Wear the part where its first frame is empty, as its own button would.
        std::map<rt::Clip*, int> frames;
        for (auto path : cell.slots) {
          const auto m = meaning.at(path);
          if ((m != panels::Frames::Absent && m != panels::Frames::OnOff) || rig->path(path)->current_frame() != 1) continue;
          auto [button, frame] = panels_test::wearing(c, path);
          if (!button) continue;
          for (auto p : button->slots) {
            rt::Clip* s = rig->path(p);
            frames.emplace(s, s->current_frame());
            s->goto_and_stop(frame);
          }
        }
        const rt::Image before = frames.empty() ? startup : picture();
        std::map<rt::Clip*, rt::ColourTransform> colours;
        auto paint = [&](const rt::ColourTransform& t) {
          for (auto path : cell.slots) {
            rt::Clip* s = rig->path(path);
            colours.emplace(s, s->colour());
            s->set_colour(t);
          }
        };
        paint(kSwatch);
        const rt::Image after = picture();
        Figure f{cell.code, layer, changed(before, after, box), changed(before, after, body), 0, 0};
        paint(kSolid);
        f.shown = solid_pixels(picture(), box);
        // Only the code's slots and the clips that hold them.
        std::vector<rt::Clip*> hidden;
        std::function<bool(rt::Clip&)> keep = [&](rt::Clip& clip) {
          if (colours.count(&clip)) return true;
          bool any = false;
          for (const auto& k : clip.children()) any = keep(*k) || any;
          if (!any && clip.visible() && &clip != rig) {
            clip.set_visible(false);
            hidden.push_back(&clip);
          }
          return any;
        };
        keep(*rig);
        f.drawn = solid_pixels(picture(), box);
        for (rt::Clip* s : hidden) s->set_visible(true);
        for (auto [s, t] : colours) s->set_colour(t);
        for (auto [s, fr] : frames) s->goto_and_stop(fr);
        out.push_back(f);
      }
    }
    return out;
  }
};

// Skin and front hair are what a user colours first: each must change a large part of the
// figure. Every other target draws light fills a tint reaches, and other parts in their
// start-up frames leave a good share of it in view.
TEST_P(RigColour, ASaturatedSwatchVisiblyColoursEachTarget) {
  constexpr int kSkin = 1, kFrontHair = 5, kBackHair = 6;
  const std::map<int, int> kLeast = {{kSkin, 30000}, {kFrontHair, 18000}};
  // The skin colour reaches the body too, a furry one as well: its neck at least.
  constexpr int kLeastBody = 5000;
  // Back hair hangs behind the head and body, which cover most of it by design.
  const std::set<int> kBehindTheFigure = {kBackHair};
  const panels::Character& c = who();
  const std::vector<Figure> figures = measure();
  ASSERT_FALSE(figures.empty());
  const Figure* least = &figures.front();
  double least_share = 1;  // the smallest share of a target in view, back hair aside
  int least_share_code = 0;
  for (const Figure& f : figures) {
    const bool first = f.layer == colour::Layer::First;
    SCOPED_TRACE("code " + std::to_string(f.code) + (first ? " first" : " second") + " layer: changed " + std::to_string(f.changed) +
                 " (" + std::to_string(f.below) + " below the head), shown " + std::to_string(f.shown) + ", drawn " + std::to_string(f.drawn));
    ASSERT_GT(f.drawn, 0) << "the target's slots draw nothing";
    EXPECT_GE(f.shown, f.drawn / (kBehindTheFigure.count(f.code) ? 20 : 4)) << "other parts hide the target";
    EXPECT_GE(f.changed, f.shown / 5) << "the target is mostly outline, which a tint leaves dark";
    if (first && kLeast.count(f.code)) {
      EXPECT_GE(f.changed, kLeast.at(f.code));
    }
    if (first && f.code == kSkin) { EXPECT_GE(f.below, kLeastBody) << "the skin colour stops at the head"; }
    if (f.changed < least->changed) least = &f;
    if (!kBehindTheFigure.count(f.code) && double(f.shown) / f.drawn < least_share) {
      least_share = double(f.shown) / f.drawn;
      least_share_code = f.code;
    }
  }
  // The figures that matter most to a user, for the record.
  auto changed_by = [&](int code) {
    for (const Figure& f : figures)
      if (f.code == code && f.layer == colour::Layer::First) return f.changed;
    return 0;
  };
  int body_by_skin = 0;
  for (const Figure& f : figures)
    if (f.code == kSkin && f.layer == colour::Layer::First) body_by_skin = f.below;
  std::printf("%s: skin %d (body %d), front hair %d, least %d (code %d) pixels changed at %dx%d; least in view %.0f%% (code %d)\n",
              std::string(c.word).c_str(), changed_by(kSkin), body_by_skin, changed_by(kFrontHair), least->changed, least->code, kWidth, kHeight,
              100 * least_share, least_share_code);
}

INSTANTIATE_TEST_SUITE_P(AllCharacters, RigColour, ::testing::Range(0, 6), [](const auto& info) {
  return std::string(panels::characters()[size_t(info.param)]->word);
});

}  // namespace
