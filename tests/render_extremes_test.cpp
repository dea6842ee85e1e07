#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>

#include "render/renderer.h"
#include "render/screen.h"
#include "render_compare.h"
#include "shell_layout_fixture.h"

namespace {

using layout_fixture::clip;
using render_compare::differing;

constexpr int kW = 1920, kH = 1080;

rt::Shape text(const char* t, float size) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Text;
  s.text = t;
  s.font_size = size;
  s.y = 60;
  s.fill = 0xff000000;
  s.bounds = rt::shape_bounds(s);
  return s;
}

// A thin stroked line from the clip's origin far to the right, 10 units down.
rt::Shape long_line(float to_x) {
  rt::Shape s;
  s.path = {rt::kMove, 0, 10, rt::kLine, to_x, 10};
  s.has_stroke = true;
  s.stroke_width = 2;
  s.bounds = rt::shape_bounds(s);
  return s;
}

void add_shape(rt::Clip& c, bool on, const rt::Shape& s) {
  if (on) c.own_shapes().push_back(s);
  else c.own_shapes().pop_back();
  c.touch_shapes();
}

// The rows a clip's box on screen spans, across the whole window.
rt::Rect rows_of(const rt::Rect& box) { return {-1e9, box.y0, 1e9, box.y1}; }

struct Extreme {
  const char* name;
  const panels::Character* who;  // nullptr: the title screen
  const char* path;
  std::function<void(rt::Clip&, bool on)> change;
  // Where the screen may differ from the usual one, from the clip as it usually is.
  std::function<rt::Rect(rt::Clip&)> may_differ;
};

const Extreme kExtremes[] = {
    {"a scale that cannot be inverted", &panels::empress(), "EmpressCharacter.EmpressNose",
     [](rt::Clip& c, bool on) { c.set_scale(on ? 1e-300 : 1); }, [](rt::Clip& c) { return c.global_bounds(); }},
    {"a label of text size 100,000", nullptr, "Playgame1",
     [](rt::Clip& c, bool on) { add_shape(c, on, text("Warrior", 100000)); }, [](rt::Clip&) { return rt::Rect{}; }},
    {"text scaled by 32,768", &panels::warrior(), "Panels2.Warriorpanels2.WarriorCat1random2",
     [](rt::Clip& c, bool on) { c.set_scale_x(on ? 32768 : 1); }, [](rt::Clip& c) { return rows_of(c.global_bounds()); }},
    {"a path 1e12 units wide", &panels::warrior(), "WarriorCharacter",
     [](rt::Clip& c, bool on) { add_shape(c, on, long_line(1e12f)); },
     [](rt::Clip& c) { return rows_of(c.local_to_global().apply(rt::Rect{0, 8, 1, 12})); }},
};

rt::Image full_picture(rt::Clip& root) { return render::CairoCapture{}.capture(root, kW, kH); }

}  // namespace

// A clip or text that cannot be drawn is left out, and everything else draws as usual: on
// screen, through the redraw of what changed, and in pictures; the drawing goes on after it.
TEST(RenderExtremes, AClipThatCannotBeDrawnIsLeftOutAndTheRestDraws) {
  for (const Extreme& e : kExtremes) {
    SCOPED_TRACE(e.name);
    auto h = layout_fixture::boot(kW, kH);
    ASSERT_TRUE(h);
    h->advance(200);
    if (e.who) layout_fixture::show_only(*h, e.who);
    rt::Clip& c = clip(*h, e.path);
    const rt::Image usual = full_picture(h->root());
    const rt::Rect region = e.may_differ(c);

    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    render::ScreenPainter painter;
    painter.paint(screen, h->root());
    e.change(c, true);
    painter.paint(screen, h->root());
    const rt::Image changed = full_picture(h->root());
    EXPECT_EQ(differing(changed, usual, region), 0) << "the rest draws as usual";
    EXPECT_EQ(differing(render::image_from_surface(screen), changed), 0) << "redrawn as drawn whole";

    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(picture);
    render::draw_root(cr, h->root());
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    cairo_surface_destroy(picture);

    e.change(c, false);
    painter.paint(screen, h->root());
    EXPECT_EQ(differing(render::image_from_surface(screen), usual), 0) << "back as it was";
    cairo_surface_destroy(screen);
  }
}
