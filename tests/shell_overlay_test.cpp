// A shown overlay box that asks for a choice keeps every tap from what lies behind it, but for
// the controls that close it, in every window shape; the permission dialog leaves the app in
// reach around it. Every box measures and stands as it always has.
#include <tuple>

#include "drive/protocol.h"
#include "render/screen.h"
#include "shell_fixture.h"

namespace {

struct Window {
  int w, h;
  double holder_x, holder_y, holder_w, holder_h;  // where the layout pass puts `Settingboxes`
};
const Window kWindows[] = {
    {1080, 1920, 162, 460.64210526315793, 756, 998.7157894736841},                            // mode 1
    {1920, 1080, 673.8645418326694, 162, 572.2709163346614, 756},                             // mode 2
    {1536, 2048, 230.4000000000001, 313.80210526315807, 1075.1999999999998, 1420.3957894736839},  // mode 3
    {4000, 300, 1920.5179282868526, 45, 158.96414342629484, 210},
    {300, 4000, 44.999999999999986, 1861.2894736842104, 210.00000000000003, 277.42105263157896},
};

const std::vector<std::string> kSettingButtons = {"Panels3.Settingbutton", "Panels3landscape.Settingbuttonlandscape"};

struct Box {
  const char* path;
  double w, h;  // unscaled, as the layout pass measures it
  bool over_the_title;  // else over the editing screen
  bool backdrop;
  std::vector<std::string> above;  // controls behind it that stay in reach
};
const Box kBoxes[] = {
    {"Settingboxes.Settingbox", 760, 1004, false, true, kSettingButtons},
    {"Settingboxes.areyousurebox", 704, 524, false, true, {}},
    {"Settingboxes.dialogBox", 704, 484, false, false, {}},
    {"Settingboxes.GDPR_Menu", 724, 764, true, true, {}},
};

// Controls that lie behind the boxes, each where it is on screen.
const char* const kBehind[] = {"Playgame1", "Playgame2", "Playgame6", "Linkbutton2", "privacyPolicyInGame_Btn",
                               "Panels1.Panelsbutton1", "Panels1landscape.Panelsbuttonlandscape5", "Panels2.Nextbutton",
                               "Panels2.Gotocolors", "Panels3.Randomcolorbutton", "Panels3.Settingbutton",
                               "Panels3landscape.Settingbuttonlandscape", "Panels3landscape.Clearbuttonlandscape",
                               "Panels3landscape.Savepicbuttonlandscape"};

rt::Point centre_of(const rt::Rect& b) { return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}; }
bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Everything a tap could change, on screen and outside the app.
using Look = std::tuple<int, bool, double, double, double, double, double, rt::ColourTransform>;
void looks(const rt::Clip& c, std::vector<Look>& out) {
  out.emplace_back(c.current_frame(), c.visible(), c.alpha(), c.x(), c.y(), c.scale_x(), c.scale_y(), c.colour());
  for (const auto& k : c.children()) looks(*k, out);
}
struct State {
  std::vector<Look> tree;
  size_t sounds, lines, urls, calls;
  bool quit;
  bool operator==(const State&) const = default;
};
State state_of(drive::Harness& h) {
  State s{{}, h.sound.events.size(), h.log.lines.size(), h.browser.urls.size(), h.ads->calls.size(), h.control.quit_asked};
  looks(h.root(), s.tree);
  return s;
}

TEST(ShellOverlay, AShownBoxTakesTheTapsAroundItThatItShouldAndKeepsItsSizeAndPlace) {
  for (const Window& win : kWindows) {
    for (const Box& box : kBoxes) {
      SCOPED_TRACE(testing::Message() << box.path << " at " << win.w << " x " << win.h);
      drive::Options options;
      options.width = win.w;
      options.height = win.h;
      options.scripted_service = true;  // records its calls, so a tap that reaches it shows
      auto h = shell_test::boot(options);
      ASSERT_TRUE(h);
      h->advance(300);
      if (!box.over_the_title) {
        ASSERT_EQ(h->tap("Playgame2"), "");
      }
      rt::Clip* shown = h->find(box.path);
      ASSERT_NE(shown, nullptr);
      shown->set_visible(true);

      rt::Clip* holder = h->find("Settingboxes");
      EXPECT_DOUBLE_EQ(holder->x(), win.holder_x);
      EXPECT_DOUBLE_EQ(holder->y(), win.holder_y);
      EXPECT_DOUBLE_EQ(holder->width(), win.holder_w);
      EXPECT_DOUBLE_EQ(holder->height(), win.holder_h);
      EXPECT_DOUBLE_EQ(shown->width(), box.w);
      EXPECT_DOUBLE_EQ(shown->height(), box.h);

      // The window's corners, and points just outside each edge and corner of the box.
      const rt::Rect b = shown->global_bounds();
      const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
      std::vector<rt::Point> points = {{0, 0}, {win.w - 1.0, 0}, {0, win.h - 1.0}, {win.w - 1.0, win.h - 1.0}};
      for (double x : {b.x0 - 2, cx, b.x1 + 2}) {
        for (double y : {b.y0 - 2, cy, b.y1 + 2})
          if ((x != cx || y != cy) && x >= 0 && y >= 0 && x < win.w && y < win.h) points.push_back({x, y});
      }
      drive::Protocol driver(*h);
      for (const rt::Point& p : points) {
        SCOPED_TRACE(testing::Message() << "tap at " << p.x << ", " << p.y);
        const std::string hit = h->path_of(h->stage().hit_test(p));
        if (!box.backdrop) {
          EXPECT_FALSE(starts_with(hit, box.path)) << hit;
          continue;
        }
        EXPECT_EQ(hit, std::string(box.path) + ".backdrop");
        const State before = state_of(*h);
        EXPECT_EQ(driver.run("tapat " + rt::format_number(p.x) + " " + rt::format_number(p.y)), std::vector<std::string>{});
        EXPECT_TRUE(state_of(*h) == before) << "something changed";
      }
      for (const char* behind : kBehind) {
        const rt::Clip* c = h->find(behind);
        if (!c || !c->on_screen()) continue;
        const rt::Point centre = centre_of(c->global_bounds());
        const std::string hit = h->path_of(h->stage().hit_test(centre));
        if (std::ranges::find(box.above, behind) != box.above.end())
          EXPECT_EQ(hit, behind);
        else if (box.backdrop || b.contains(centre))
          EXPECT_TRUE(starts_with(hit, box.path)) << behind << ": " << hit;
        else
          EXPECT_FALSE(starts_with(hit, box.path)) << behind << ": " << hit;
      }
    }
  }
}

// The settings buttons show above the settings box's backdrop, where they stand in each
// layout, and a tap on the one shown hides the box with one click; a box over the settings
// box covers them as it covers everything else.
TEST(ShellOverlay, TheSettingsButtonsStayInSightAndInReachOverTheSettingsBox) {
  for (const Window& win : kWindows) {
    SCOPED_TRACE(testing::Message() << win.w << " x " << win.h);
    auto h = shell_test::boot({.width = win.w, .height = win.h});
    ASSERT_TRUE(h);
    h->advance(300);
    ASSERT_EQ(h->tap("Playgame1"), "");
    const std::string& shown = h->visible("Panels3") ? kSettingButtons[0] : kSettingButtons[1];
    const rt::Rect b = h->find(shown)->global_bounds();
    const int fx = int(b.x0) + 6, fy = int(centre_of(b).y);  // on the button's face, clear of its label
    auto face = [&] { return render::CairoCapture().capture(h->root(), win.w, win.h).at(fx, fy); };
    const uint32_t look = face();
    ASSERT_EQ(h->tap(shown), "");
    ASSERT_TRUE(h->visible("Settingboxes.Settingbox"));
    EXPECT_EQ(face(), look) << "not dimmed";
    const size_t from = h->sound.events.size();
    ASSERT_EQ(h->tap(shown), "");
    EXPECT_FALSE(h->visible("Settingboxes.Settingbox"));
    const auto after = shell_test::sounds_since(*h, from);
    EXPECT_EQ(std::ranges::count_if(after, [](const std::string& e) { return starts_with(e, "play _1Mainbuttons"); }), 1);
    ASSERT_EQ(h->tap(shown), "");
    h->find("Settingboxes.areyousurebox")->set_visible(true);
    EXPECT_TRUE(starts_with(h->tap(shown), "covered by Settingboxes.areyousurebox"));
  }
}

// The backdrop costs one redraw of the window when its box shows or hides, and none when the
// pointer moves over it or presses it: it has no looks of its own.
TEST(ShellOverlay, ABackdropRedrawsOnlyAsItsBoxShowsOrHides) {
  const int w = 1080, h = 1920;
  auto app = shell_test::boot({});
  ASSERT_TRUE(app);
  app->advance(300);
  ASSERT_EQ(app->tap("Playgame1"), "");
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  render::ScreenPainter painter;
  painter.paint(screen, app->root());
  auto redrawn = [&] {
    long area = 0;
    for (const render::PixelRect& r : painter.paint(screen, app->root())) area += r.area();
    return area;
  };
  rt::Clip& box = *app->find("Settingboxes.areyousurebox");
  box.set_visible(true);
  EXPECT_EQ(redrawn(), long{w} * h);
  const rt::Point outside{20, 20};
  for (auto step : {+[](rt::Stage& s, rt::Point p) { s.hover(p); }, +[](rt::Stage& s, rt::Point p) { s.press(p); },
                    +[](rt::Stage& s, rt::Point p) { s.release(p, rt::Stage::Pointer::Mouse); }}) {
    step(app->stage(), outside);
    EXPECT_EQ(redrawn(), 0);
  }
  const rt::Rect yes = app->find("Settingboxes.areyousurebox.areyousureboxyes")->global_bounds();
  app->stage().hover({(yes.x0 + yes.x1) / 2, (yes.y0 + yes.y1) / 2});
  const long over = redrawn();  // the button's own look, and nothing of the backdrop
  EXPECT_GT(over, 0);
  EXPECT_LE(over, long((yes.x1 - yes.x0 + 4) * (yes.y1 - yes.y0 + 4)));
  box.set_visible(false);
  EXPECT_EQ(redrawn(), long{w} * h);
  cairo_surface_destroy(screen);
}

}  // namespace
