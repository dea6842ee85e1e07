#include <functional>

#include "shell_layout_fixture.h"

namespace {

using layout_fixture::boot;
using layout_fixture::clip;

// What a row's formulas read: the window, the title scale that the mode takes from `titleBG`,
// and the unscaled measures of the artwork's clips.
struct Window {
  drive::Harness& h;
  double W, H, s;
  double uw(const char* c) const { return clip(h, c).content_bounds().width(); }
  double uh(const char* c) const { return clip(h, c).content_bounds().height(); }
};
using At = std::function<double(const Window&)>;

struct TitleRow {
  const char* clip;
  At x, y;
};

// Every title item takes the title scale; its place by the mode's own formulas.
void expect_title(drive::Harness& h, double W, double H, double s, const std::vector<TitleRow>& rows) {
  const Window win{h, W, H, s};
  for (const TitleRow& row : rows) {
    rt::Clip& c = clip(h, row.clip);
    EXPECT_NEAR(c.scale_x(), s, 1e-12) << row.clip;
    EXPECT_NEAR(c.scale_y(), s, 1e-12) << row.clip;
    EXPECT_NEAR(c.x(), row.x(win), 1e-9) << row.clip;
    EXPECT_NEAR(c.y(), row.y(win), 1e-9) << row.clip;
  }
}

double w_of(const Window& w, const char* c) { return w.uw(c) * w.s; }
double h_of(const Window& w, const char* c) { return w.uh(c) * w.s; }

// Narrow layouts: two columns by three rows; the right column by the width of `Playgame2`,
// the middle row by the height of `Playgame3`, the bottom row above `Linkbutton2`.
std::vector<TitleRow> narrow_cards() {
  const At left = [](const Window& w) { return 0.04 * w.W; };
  const At right = [](const Window& w) { return 0.96 * w.W - w_of(w, "Playgame2"); };
  const At top = [](const Window& w) { return 0.09 * w.H; };
  const At middle = [](const Window& w) { return 0.5 * w.H - 0.5 * h_of(w, "Playgame3"); };
  const auto bottom = [](const char* card) {
    return At([card](const Window& w) { return 0.94 * w.H - h_of(w, "Linkbutton2") - h_of(w, card); });
  };
  return {{"Playgame1", left, top},     {"Playgame2", right, top},
          {"Playgame3", left, middle},  {"Playgame4", right, middle},
          {"Playgame5", left, bottom("Playgame5")}, {"Playgame6", right, bottom("Playgame6")}};
}

std::vector<TitleRow> title_text_and_links(double corner) {
  return {
      {"titletext", [](const Window& w) { return 0.5 * w.W - 0.5 * w_of(w, "titletext"); },
       [](const Window& w) { return 0.01 * w.H; }},
      {"Linkbutton2", [](const Window& w) { return 0.5 * w.W - 0.5 * w_of(w, "Linkbutton2"); },
       [](const Window& w) { return 0.99 * w.H - h_of(w, "Linkbutton2"); }},
      {"privacyPolicyInGame_Btn", [corner](const Window& w) { return corner * w.W - w_of(w, "privacyPolicyInGame_Btn"); },
       [corner](const Window& w) { return corner * w.H - h_of(w, "privacyPolicyInGame_Btn"); }},
  };
}

std::vector<TitleRow> operator+(std::vector<TitleRow> a, const std::vector<TitleRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LayoutPassTitle, PlacesTheTitleScreenByEachModesFormulas) {
  // Wide layout: three columns by two rows, the middle and right columns by `Playgame2`'s width.
  const At wide_left = [](const Window& w) { return 0.04 * w.W; };
  const At wide_middle = [](const Window& w) { return 0.5 * w.W - 0.5 * w_of(w, "Playgame2"); };
  const At wide_right = [](const Window& w) { return 0.96 * w.W - w_of(w, "Playgame2"); };
  const At row1 = [](const Window& w) { return 0.15 * w.H; };
  const At row2 = [](const Window& w) { return 0.6 * w.H; };
  const std::vector<TitleRow> wide_cards = {{"Playgame1", wide_left, row1},   {"Playgame2", wide_middle, row1},
                                            {"Playgame3", wide_right, row1},  {"Playgame4", wide_left, row2},
                                            {"Playgame5", wide_middle, row2}, {"Playgame6", wide_right, row2}};
  const struct {
    int W, H;
    bool vertical_scale;  // the title takes `titleBG`'s vertical scale, else its horizontal one
    std::vector<TitleRow> rows;
  } cases[] = {
      {720, 1600, false, title_text_and_links(0.99) + narrow_cards()},
      {699, 1000, false, title_text_and_links(0.99) + narrow_cards()},
      {1536, 2048, true, title_text_and_links(0.97) + narrow_cards()},
      {1441, 1000, true, title_text_and_links(0.97) + narrow_cards()},
      {1920, 1080, true, title_text_and_links(0.99) + wide_cards},
      {1442, 1000, true, title_text_and_links(0.99) + wide_cards},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    auto h = boot(1080, 1920);
    ASSERT_TRUE(h);
    h->resize(c.W, c.H);
    rt::Clip& bg = clip(*h, "titleBG");
    EXPECT_NEAR(bg.width(), c.W, 1e-9);
    EXPECT_NEAR(bg.height(), c.H, 1e-9);
    EXPECT_EQ(bg.x(), 0);
    EXPECT_EQ(bg.y(), 0);
    const double s = c.vertical_scale ? bg.scale_y() : bg.scale_x();
    ASSERT_NE(bg.scale_x(), bg.scale_y()) << "the window's shape tells the two scales apart";
    expect_title(*h, c.W, c.H, s, c.rows);
  }
}

// The overlay holder is centred in every layout, as wide as 70% of a narrow window and as
// high as 70% of a wide one.
TEST(LayoutPassTitle, CentresTheOverlayHolder) {
  const struct {
    int W, H;
    bool by_height;
  } cases[] = {{1080, 1920, false}, {1536, 2048, false}, {1920, 1080, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
    auto h = boot(c.W, c.H);
    ASSERT_TRUE(h);
    h->advance(200);
    rt::Clip& boxes = clip(*h, "Settingboxes");
    EXPECT_EQ(boxes.scale_x(), boxes.scale_y());
    if (c.by_height)
      EXPECT_NEAR(boxes.height(), 0.7 * c.H, 1e-9);
    else
      EXPECT_NEAR(boxes.width(), 0.7 * c.W, 1e-9);
    EXPECT_NEAR(boxes.x(), (c.W - boxes.width()) / 2, 1e-9);
    EXPECT_NEAR(boxes.y(), (c.H - boxes.height()) / 2, 1e-9);
  }
}

}  // namespace
