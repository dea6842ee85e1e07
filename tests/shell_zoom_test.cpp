/*
 * The zoom button doubles all six rigs, moves them for the current layout and swaps the save
 * buttons for their inactive twins, and a second tap undoes this. The tests dispatch clicks
 * straight to the button clips, then compare scales, positions and `zoomstate`, which is 1 at
 * layout size and 2 when zoomed. Time must be advanced after boot so that the first layout pass
 * runs, because the button does nothing before it. Layout values are read before the first tap, as
 * they are the base for everything expected later.
 */
#include "shell_layout_fixture.h"

namespace {

using layout_fixture::boot;
using layout_fixture::clicks;
using layout_fixture::clip;
using layout_fixture::show_only;

// Where a zoomed rig lies: in the wide layout factor × (W / 2 − w) / 2; in the narrow layouts
// centred, but the Cat at 0.75 of that.
struct Rig {
  const char* name;
  double wide, narrow;
};
// With a zoomed rig 800 wide in a 1920 window, factor 0.7 gives x = 0.7 × (960 - 800) / 2 = 56. In
// a 1080 window a rig 1280 wide lies at (1080 - 1280) / 2 = -100, and the Cat at 0.75 of that,
// -75.
const Rig kRigs[] = {
    {"WarriorCharacter", 0.7, 1},  {"EmpressCharacter", 0.7, 1}, {"NobleCharacter", 0.7, 1},
    {"ScienceCharacter", 0.75, 1}, {"CatCharacter", 0.75, 0.75}, {"AssassinCharacter", 0.8, 1},
};

struct Layout {
  double x, scale;
};

// Checks the portrait and the landscape pair together. Exactly one button of each pair may show:
// the working one at layout size, the "false" one while zoomed.
void expect_saving(drive::Harness& h, bool on) {
  EXPECT_EQ(clip(h, "Panels3.Savepicbutton").visible(), on);
  EXPECT_EQ(clip(h, "Panels3landscape.Savepicbuttonlandscape").visible(), on);
  EXPECT_EQ(clip(h, "Panels3.Savepicbuttonfalse").visible(), !on);
  EXPECT_EQ(clip(h, "Panels3landscape.Savepicbuttonlandscapefalse").visible(), !on);
}

TEST(Zoom, DoublesAndRestoresAllSixRigsInEachLayout) {
  // Two narrow windows and a wide one. At a height of 1080 the wide layout begins above about
  // 1.4414 × 1080 = 1556.8, so 1920 is wide.
  const std::pair<int, int> sizes[] = {{1080, 1920}, {1536, 2048}, {1920, 1080}};
  for (auto [W, H] : sizes) {
    for (const auto* who : {&panels::cat(), &panels::warrior(), &panels::assassin()}) {
      SCOPED_TRACE(testing::Message() << W << " x " << H << ", " << who->word << " shown");
      auto h = boot(W, H);
      ASSERT_TRUE(h);
      h->advance(200);
      show_only(*h, who);
      const bool wide = W > 1.441441441441441 * H;
      std::vector<Layout> layout;
      // Stored in the order of `kRigs`, so the same index finds a rig's values in both loops
      // below.
      for (const Rig& r : kRigs) layout.push_back({clip(*h, r.name).x(), clip(*h, r.name).scale_x()});

      const size_t before = clicks(*h);
      rt::dispatch_click(clip(*h, wide ? "Panels3landscape.zoombuttonlandscape" : "Panels3.zoombutton"));
      EXPECT_EQ(h->num("zoomstate"), 2);
      EXPECT_EQ(clicks(*h), before + 1);
      expect_saving(*h, false);
      for (size_t i = 0; i < std::size(kRigs); ++i) {
        rt::Clip& rig = clip(*h, kRigs[i].name);
        // The width is read after the tap, so it is the doubled one, which the position is worked
        // out from.
        const double w = rig.width();
        // All six rigs are checked though only one is shown, because hidden rigs are zoomed too.
        EXPECT_EQ(rig.scale_x(), 2 * layout[i].scale) << kRigs[i].name;
        EXPECT_EQ(rig.scale_y(), 2 * layout[i].scale) << kRigs[i].name;
        EXPECT_DOUBLE_EQ(rig.x(), wide ? kRigs[i].wide * (W / 2.0 - w) / 2 : kRigs[i].narrow * (W - w) / 2) << kRigs[i].name;
        EXPECT_EQ(rig.y(), 0);
      }

      rt::dispatch_click(clip(*h, wide ? "Panels3landscape.zoombuttonlandscape" : "Panels3.zoombutton"));
      EXPECT_EQ(h->num("zoomstate"), 1);
      EXPECT_EQ(clicks(*h), before + 2);
      expect_saving(*h, true);
      for (size_t i = 0; i < std::size(kRigs); ++i) {
        rt::Clip& rig = clip(*h, kRigs[i].name);
        EXPECT_EQ(rig.scale_x(), layout[i].scale) << kRigs[i].name;
        EXPECT_DOUBLE_EQ(rig.x(), layout[i].x) << kRigs[i].name;
        EXPECT_EQ(rig.y(), 0);
      }
    }
  }
}

TEST(Zoom, NarrowCatLiesRightOfCentreWhileZoomed) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  h->advance(200);
  show_only(*h, &panels::cat());
  rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
  rt::Clip& cat = clip(*h, "CatCharacter");
  const double w = cat.width();
  ASSERT_GT(w, 1080) << "zoomed wider than the window";
  // The Cat's x is 0.75 × (1080 - w) / 2, so it lies a quarter of the overhang's half to the right
  // of centre. With w = 1480 that is -150 against -200, and 0.25 × 400 / 2 = 50. The width check
  // above keeps the difference positive.
  EXPECT_DOUBLE_EQ(cat.x() - (1080 - w) / 2, 0.25 * (w - 1080) / 2);
  // A zoomed rig wider than the window lies partly left of it.
  EXPECT_LT(clip(*h, "WarriorCharacter").x(), 0);
}

TEST(Zoom, DoesNothingBeforeTheFirstLayoutPass) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  const double scale = clip(*h, "WarriorCharacter").scale_x();
  const size_t before = clicks(*h);
  rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
  rt::dispatch_click(clip(*h, "Panels3landscape.zoombuttonlandscape"));
  // The member doesn't exist until the first layout pass, so the lookup must give null and not
  // merely a value of 1.
  EXPECT_EQ(h->member("zoomstate"), nullptr);
  EXPECT_EQ(clip(*h, "WarriorCharacter").scale_x(), scale);
  EXPECT_EQ(clicks(*h), before);
  h->advance(200);
  rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
  EXPECT_EQ(h->num("zoomstate"), 2);
}

TEST(Zoom, AResizeWhileZoomedGivesTheLayoutSizeBack) {
  for (auto [W, H] : {std::pair{1080, 1920}, {1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = boot(W, H);
    ASSERT_TRUE(h);
    h->advance(200);
    const double scale = clip(*h, "NobleCharacter").scale_x(), x = clip(*h, "NobleCharacter").x();
    rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
    ASSERT_EQ(h->num("zoomstate"), 2);
    // The size is the same as before, yet the resize lays the rigs out again and ends the zoom at
    // once, with no time advanced.
    h->resize(W, H);
    EXPECT_EQ(h->num("zoomstate"), 1);
    EXPECT_EQ(clip(*h, "NobleCharacter").scale_x(), scale);
    EXPECT_EQ(clip(*h, "NobleCharacter").x(), x);
    expect_saving(*h, true);
    rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
    EXPECT_EQ(h->num("zoomstate"), 2) << "the next tap zooms in";
    // Doubling starts from the layout size again. If the resize had reset only `zoomstate`, the
    // scale here would be four times the layout's.
    EXPECT_EQ(clip(*h, "NobleCharacter").scale_x(), 2 * scale);
  }
}

TEST(Zoom, ACharacterChosenWhileZoomedShowsZoomed) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  h->advance(200);
  show_only(*h, &panels::warrior());
  // The Cat's scale is read while the Warrior is shown and nothing is zoomed, so it is the layout
  // size to compare with.
  const double cat_scale = clip(*h, "CatCharacter").scale_x();
  rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
  // Changing the character leaves the zoom alone. The Cat was doubled along with the Warrior, so
  // it appears zoomed, and the next tap brings it back to its layout size.
  show_only(*h, &panels::cat());
  EXPECT_EQ(clip(*h, "CatCharacter").scale_x(), 2 * cat_scale);
  expect_saving(*h, false);
  rt::dispatch_click(clip(*h, "Panels3.zoombutton"));
  EXPECT_EQ(clip(*h, "CatCharacter").scale_x(), cat_scale);
  expect_saving(*h, true);
}

}  // namespace
