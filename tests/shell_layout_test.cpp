/*
 * Puts a booted app through different window shapes and compares clip positions, scales and
 * visibility with formulas worked out again here. `boot` advances no time, so a test chooses what
 * triggers the first layout pass: the timer at 200 ms or an earlier `resize`. A completed pass
 * logs a line starting with "mode", and the tests count those lines to tell whether a pass ran.
 * The remaining tests cover the timer's single tick, windows with no area, and the zoom and saving
 * state that a pass resets.
 */
#include <map>
#include <tuple>

#include "shell_layout_fixture.h"

namespace {

using layout_fixture::boot;
using layout_fixture::clip;
using layout_fixture::count_lines;

const char* const kRigs[] = {"WarriorCharacter", "EmpressCharacter", "NobleCharacter",
                             "ScienceCharacter", "CatCharacter",     "AssassinCharacter"};

// `trace` is both the log line expected from the pass and the key that selects the checks for that
// mode. The shapes sit close around the limits of width over height: 0.699 is mode1 and 0.7 is
// mode3; 1.441 is still mode3, while 1600 x 1110, about 1.4414, is already mode2.
struct Case {
  int w, h;
  const char* trace;
};

// The window-shape boundaries of the three modes, and the three shapes the app is drawn for.
const Case kCases[] = {
    {699, 1000, "mode1"},  {700, 1000, "mode3"},  {1441, 1000, "mode3"},  {1442, 1000, "mode2"},
    {1600, 1110, "mode2"}, {1080, 1920, "mode1"}, {1536, 2048, "mode3"},  {1920, 1080, "mode2"},
};

// The artwork's own size before the clip's scale. Multiplying it by an expected scale gives an
// expected size that doesn't depend on what the pass has set.
double unscaled_width(rt::Clip& c) { return c.content_bounds().width(); }
double unscaled_height(rt::Clip& c) { return c.content_bounds().height(); }

// What every narrow layout shares: the box at the bottom, rigs filling the height above it.
void expect_narrow(drive::Harness& h, double W, double H) {
  // Hidden in a narrow layout but still placed, because the container shares its position and
  // scale and the rigs get the height it leaves. In mode3 with a height of 1000 it takes 350, so
  // the rigs are 650 high.
  rt::Clip& colour = clip(h, "Panels2color");
  rt::Clip& box = clip(h, "Panels2");
  EXPECT_FALSE(colour.visible());
  EXPECT_NEAR(colour.y() + colour.height(), H, 1e-9);
  EXPECT_NEAR(colour.x(), (W - colour.width()) / 2, 1e-9);
  EXPECT_EQ(box.x(), colour.x());
  EXPECT_EQ(box.y(), colour.y());
  EXPECT_EQ(box.scale_x(), colour.scale_x());
  for (const char* r : kRigs) {
    rt::Clip& rig = clip(h, r);
    EXPECT_NEAR(rig.height(), H - colour.height(), 1e-9) << r;
    EXPECT_NEAR(rig.x(), (W - rig.width()) / 2, 1e-9) << r;
    EXPECT_EQ(rig.y(), 0) << r;
    EXPECT_EQ(rig.scale_x(), rig.scale_y()) << r;
  }
  EXPECT_TRUE(clip(h, "Panels1").visible());
  EXPECT_TRUE(clip(h, "Panels3").visible());
  EXPECT_FALSE(clip(h, "Panels1landscape").visible());
  EXPECT_FALSE(clip(h, "Panels3landscape").visible());
  EXPECT_TRUE(clip(h, "Panels2.Gotocolors").visible());
  EXPECT_EQ(clip(h, "Panels3").y(), 5);
  // The bar's x is half its width plus 10 pixels in from the right edge: a bar 200 wide has x at W
  // - 110.
  EXPECT_NEAR(clip(h, "Panels3").x(), W - 0.5 * clip(h, "Panels3").width() - 10, 1e-9);
}

// Here the width decides: the colour panel spans the window, which puts its x at 0, and both bars
// take the container's scale. The overlay holder is 756 wide in a window of 1080.
void expect_mode1(drive::Harness& h, double W, double H) {
  expect_narrow(h, W, H);
  EXPECT_NEAR(clip(h, "Panels2color").width(), W, 1e-9);
  EXPECT_EQ(clip(h, "Panels1").x(), 5);
  EXPECT_EQ(clip(h, "Panels1").scale_x(), clip(h, "Panels2").scale_x());
  EXPECT_EQ(clip(h, "Panels3").scale_x(), clip(h, "Panels2").scale_x());
  EXPECT_NEAR(clip(h, "Settingboxes").width(), 0.7 * W, 1e-9);
}

// Here the height decides: 2048 gives a colour panel of 716.8 and a tab bar of 921.6. `Panels3`
// follows the scale of `Panels1`, not the container's as in mode1.
void expect_mode3(drive::Harness& h, double W, double H) {
  expect_narrow(h, W, H);
  EXPECT_NEAR(clip(h, "Panels2color").height(), 0.35 * H, 1e-9);
  EXPECT_NEAR(clip(h, "Panels1").height(), 0.45 * H, 1e-9);
  EXPECT_NEAR(clip(h, "Panels1").x(), 0.005 * W, 1e-9);
  EXPECT_EQ(clip(h, "Panels3").scale_x(), clip(h, "Panels1").scale_x());
  EXPECT_NEAR(clip(h, "Settingboxes").width(), 0.7 * W, 1e-9);
}

// One scale, the one that makes the Warrior's rig as high as the window, serves the whole column
// at the right edge. Tabs, container and colour panel are stacked from the top, each starting
// where the one above ends, and the tools share their left edge.
void expect_mode2(drive::Harness& h, double W, double H) {
  rt::Clip& warrior = clip(h, "WarriorCharacter");
  const double s = H / unscaled_height(warrior);
  rt::Clip& tabs = clip(h, "Panels1landscape");
  rt::Clip& box = clip(h, "Panels2");
  rt::Clip& colour = clip(h, "Panels2color");
  rt::Clip& tools = clip(h, "Panels3landscape");
  const double Lw = unscaled_width(tabs) * s;
  for (rt::Clip* c : {&tabs, &box, &colour, &tools}) {
    EXPECT_NEAR(c->scale_x(), s, 1e-12) << c->name();
    EXPECT_NEAR(c->scale_y(), s, 1e-12) << c->name();
    EXPECT_TRUE(c->visible()) << c->name();
  }
  EXPECT_NEAR(tabs.x(), W - Lw, 1e-9);
  EXPECT_EQ(tabs.y(), 0);
  EXPECT_EQ(box.x(), tabs.x());
  EXPECT_NEAR(box.y(), tabs.height(), 1e-9);
  EXPECT_EQ(colour.x(), box.x());
  EXPECT_NEAR(colour.y(), box.y() + box.height(), 1e-9);
  EXPECT_EQ(tools.x(), tabs.x());
  // The rig's height equals H here, so the bottom of the tools meets the bottom of the window.
  EXPECT_NEAR(tools.y(), warrior.height() - tools.height(), 1e-9);
  for (const char* r : kRigs) {
    rt::Clip& rig = clip(h, r);
    EXPECT_NEAR(rig.height(), H, 1e-9) << r;
    // Centred in what the column leaves free, not in the whole window: a column 400 wide in a
    // window of 1920 leaves 1520 for the rig.
    EXPECT_NEAR(rig.x(), (W - Lw - rig.width()) / 2, 1e-9) << r;
    EXPECT_EQ(rig.y(), 0) << r;
    // The rigs keep clear of the column.
    EXPECT_LE(rig.x() + rig.width(), tabs.x() + 1e-9) << r;
  }
  EXPECT_FALSE(clip(h, "Panels1").visible());
  EXPECT_FALSE(clip(h, "Panels3").visible());
  EXPECT_FALSE(clip(h, "Panels2.Gotocolors").visible());
  EXPECT_NEAR(clip(h, "Settingboxes").height(), 0.7 * H, 1e-9);
}

TEST(LayoutPass, SortsEachWindowShapeIntoItsModeAndPlacesItsClips) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    auto h = boot(1080, 1920);
    ASSERT_TRUE(h);
    // No time has been advanced, so this `resize` runs the first pass itself. That holds for 1080
    // x 1920 too, where the size doesn't change.
    h->resize(c.w, c.h);
    ASSERT_FALSE(h->log.lines.empty());
    EXPECT_EQ(h->log.lines.back(), c.trace);
    EXPECT_EQ(h->num("zoomstate"), 1);
    // Copied into a string because `==` on two `const char*` would compare addresses.
    const std::string mode = c.trace;
    if (mode == "mode1") expect_mode1(*h, c.w, c.h);
    if (mode == "mode2") expect_mode2(*h, c.w, c.h);
    if (mode == "mode3") expect_mode3(*h, c.w, c.h);
  }
}

// The bars and the container lie inside the window in every layout.
TEST(LayoutPass, KeepsTheBarsAndTheContainerInsideTheWindow) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    auto h = boot(c.w, c.h);
    ASSERT_TRUE(h);
    // Unlike the test above, the pass comes from the timer, with the app booted at the size under
    // test.
    h->advance(200);
    const bool wide = std::string(c.trace) == "mode2";
    // Only the bars of the mode in use are checked, as the other mode's hidden bars may lie
    // anywhere.
    for (const char* bar : wide ? std::vector<const char*>{"Panels1landscape", "Panels2", "Panels3landscape"}
                                : std::vector<const char*>{"Panels1", "Panels2", "Panels3"}) {
      rt::Rect b = clip(*h, bar).global_bounds();
      EXPECT_GE(b.x0, -0.5) << bar;
      EXPECT_GE(b.y0, -0.5) << bar;
      EXPECT_LE(b.x1, c.w + 0.5) << bar;
      EXPECT_LE(b.y1, c.h + 0.5) << bar;
    }
  }
}

// Where the root's children are; a hidden one by its visibility alone, as a layout mode
// leaves the other mode's bars where they were.
using Placement = std::tuple<double, double, double, double, bool>;
// Covers direct children of the root only, keyed by name, so children sharing a name would leave
// just the last one in the map.
std::map<std::string, Placement> placements(drive::Harness& h) {
  std::map<std::string, Placement> out;
  for (const auto& c : h.root().children())
    out[c->name()] = c->visible() ? Placement{c->x(), c->y(), c->scale_x(), c->scale_y(), true} : Placement{0, 0, 0, 0, false};
  return out;
}

// A pass depends on the window alone, not on where the previous pass left things.
TEST(LayoutPass, GivesTheSamePlacementForTheSameWindowWhateverCameBefore) {
  const std::pair<int, int> sizes[] = {{1080, 1920}, {1536, 2048}, {1920, 1080}, {1442, 1000}};
  for (auto [w, hh] : sizes) {
    SCOPED_TRACE(testing::Message() << w << " x " << hh);
    auto h = boot(w, hh);
    ASSERT_TRUE(h);
    // `boot` alone has made no pass, so the reference placement is taken after this one.
    h->resize(w, hh);
    auto first = placements(*h);
    h->resize(w, hh);
    EXPECT_EQ(placements(*h), first);
    for (auto [ow, oh] : sizes) {
      h->resize(ow, oh);
      h->resize(w, hh);
      // Doubles are compared exactly, so even rounding carried over from an earlier pass would
      // fail. The sizes include all three modes, which makes the detours cross from narrow to wide
      // and back.
      EXPECT_EQ(placements(*h), first) << "after " << ow << " x " << oh;
    }
  }
}

TEST(LayoutTimer, RunsTheFirstPassOnce200MsAfterStartUp) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  ASSERT_TRUE(shell::layout_timer(h->app().context()));
  // The root has no `zoomstate` until the first pass creates it.
  EXPECT_EQ(h->member("zoomstate"), nullptr);
  h->advance(199);
  EXPECT_EQ(count_lines(*h, "mode"), 0u);
  h->advance(1);
  EXPECT_EQ(count_lines(*h, "mode"), 1u);
  EXPECT_FALSE(shell::layout_timer(h->app().context())->running());
  h->advance(5000);
  EXPECT_EQ(count_lines(*h, "mode"), 1u);
}

TEST(LayoutTimer, NeverTicksAfterAnEarlierResize) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  // 50 ms before the timer is due. The resize must run the pass and stop the timer, or a second
  // "mode" line would appear in the 5000 ms that follow.
  h->advance(150);
  h->resize(1920, 1080);
  EXPECT_EQ(count_lines(*h, "mode"), 1u);
  EXPECT_FALSE(shell::layout_timer(h->app().context())->running());
  h->advance(5000);
  EXPECT_EQ(count_lines(*h, "mode"), 1u);
  h->resize(1080, 1920);
  EXPECT_EQ(count_lines(*h, "mode"), 2u);
}

TEST(LayoutPass, HidesTheColourPanelInANarrowLayoutAndShowsItInTheWideOne) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  h->advance(200);
  clip(*h, "Panels2color").set_visible(true);  // as `Gotocolors` leaves it
  // 1080 x 1900 is still mode1, so the colour panel is hidden by the pass itself and not by a
  // change of mode.
  h->resize(1080, 1900);
  EXPECT_FALSE(clip(*h, "Panels2color").visible());
  EXPECT_TRUE(clip(*h, "Panels2.Gotocolors").visible());
  h->resize(1920, 1080);
  EXPECT_TRUE(clip(*h, "Panels2color").visible());
  EXPECT_TRUE(clip(*h, "Panels2").visible());
}

// A window with no area gives the formulas nothing to fit: the last placement stands.
TEST(LayoutPass, KeepsThePreviousPlacementForAWindowWithNoArea) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  h->advance(200);
  rt::Clip& zoom = clip(*h, "Panels3.zoombutton");
  // Zooming first gives the skipped passes something to disturb: a completed pass would put
  // `zoomstate` back to 1 and show the save button again.
  rt::dispatch_click(zoom);
  ASSERT_EQ(h->num("zoomstate"), 2);
  auto before = placements(*h);
  const size_t lines = count_lines(*h, "mode");
  for (auto [w, hh] : {std::pair{0, 1000}, {1000, 0}, {0, 0}, {-20, -30}}) {
    h->resize(w, hh);
    EXPECT_EQ(placements(*h), before) << w << " x " << hh;
    EXPECT_EQ(count_lines(*h, "mode"), lines);
    EXPECT_EQ(h->num("zoomstate"), 2) << "the zoom that the placement holds stays";
    EXPECT_FALSE(clip(*h, "Panels3.Savepicbutton").visible());
  }
  // The size is the one from before the zoom, yet a window with an area gets a full pass, which
  // resets the zoom.
  h->resize(1080, 1920);
  EXPECT_EQ(h->num("zoomstate"), 1);
  EXPECT_TRUE(clip(*h, "Panels3.Savepicbutton").visible());
}

TEST(LayoutTimer, StopsEvenWhenTheFirstWindowHasNoArea) {
  auto h = boot(0, 0);
  ASSERT_TRUE(h);
  // The timer ticks once and stops without a pass, so no trace and no `zoomstate` appear. The rigs
  // must keep a positive scale, since fitting them to a height of 0 would shrink them to nothing.
  // The first real window is then laid out by its resize.
  h->advance(200);
  EXPECT_FALSE(shell::layout_timer(h->app().context())->running());
  EXPECT_EQ(count_lines(*h, "mode"), 0u);
  EXPECT_EQ(h->member("zoomstate"), nullptr);
  for (const char* r : kRigs) EXPECT_GT(clip(*h, r).scale_x(), 0) << r;
  h->resize(1080, 1920);
  EXPECT_EQ(h->log.lines.back(), "mode1");
}

TEST(LayoutPass, EndsWithSavingOnAndTheStartUpWindowSettings) {
  auto h = boot(1080, 1920);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->stage().scale_mode(), rt::Stage::ScaleMode::NoScale);
  EXPECT_TRUE(h->stage().align_top_left());
  // The save buttons and their "false" counterparts are set the wrong way round, so the values
  // checked below can only come from the pass. It has to put right the landscape bar too, though
  // that bar is hidden in this window.
  for (const char* p : {"Panels3.Savepicbutton", "Panels3landscape.Savepicbuttonlandscape"}) clip(*h, p).set_visible(false);
  for (const char* p : {"Panels3.Savepicbuttonfalse", "Panels3landscape.Savepicbuttonlandscapefalse"})
    clip(*h, p).set_visible(true);
  h->advance(200);
  EXPECT_TRUE(clip(*h, "Panels3.Savepicbutton").visible());
  EXPECT_TRUE(clip(*h, "Panels3landscape.Savepicbuttonlandscape").visible());
  EXPECT_FALSE(clip(*h, "Panels3.Savepicbuttonfalse").visible());
  EXPECT_FALSE(clip(*h, "Panels3landscape.Savepicbuttonlandscapefalse").visible());
}

// Both portrait bars hang 5 pixels below the window's top in both narrow layouts.
TEST(LayoutPassBars, ThePortraitBarsHangFromTheTopInTheNarrowLayouts) {
  for (auto [W, H] : {std::pair{1080, 1920}, {720, 1600}, {1536, 2048}, {1441, 1000}}) {
    SCOPED_TRACE(testing::Message() << W << " x " << H);
    auto h = boot(W, H);
    ASSERT_TRUE(h);
    h->advance(200);
    // `expect_narrow` checks this y for `Panels3` only; `Panels1` is covered here. The first two
    // windows are mode1, the last two mode3.
    EXPECT_EQ(clip(*h, "Panels1").y(), 5);
    EXPECT_EQ(clip(*h, "Panels3").y(), 5);
  }
}

}  // namespace
