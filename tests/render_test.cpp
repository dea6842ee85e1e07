/*
 * Draws small made-up scenes and the real artwork through cairo and checks the pixels. The redraw
 * tests keep one surface and one ScreenPainter through a run of changes: after each change the
 * painter updates the surface, and the result is compared with a picture of the same clips drawn
 * whole from nothing. The painter works from what it painted before, so the first paint must come
 * before the first change, and the steps build on each other in order. The other tests take whole
 * pictures and check chosen pixels, either against known colours or against a second picture with
 * one thing altered.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <random>

#include "artwork/artwork.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "drive/harness.h"
#include "render/renderer.h"
#include "render/screen.h"
#include "runtime/stage.h"
#include "render_compare.h"

namespace {

using render_compare::differing;

// A closed rectangle with corners (x, y) and (x + w, y + h). With a stroke, the 4 unit line is
// centred on the path, so it reaches 2 units outside these corners.
rt::Shape box(double x, double y, double w, double h, uint32_t fill, bool stroke = false) {
  rt::Shape s;
  s.path = {rt::kMove, float(x), float(y), rt::kLine, float(x + w), float(y), rt::kLine, float(x + w), float(y + h),
            rt::kLine, float(x), float(y + h), rt::kClose};
  s.has_fill = true;
  s.fill = fill;
  s.has_stroke = stroke;
  s.stroke_width = 4;
  // Bounds are worked out last, from the finished shape: the path and stroke set above have to be
  // in place first.
  s.bounds = rt::shape_bounds(s);
  return s;
}

rt::Shape label(const std::string& t, double x, double y) {
  rt::Shape s;
  s.kind = rt::Shape::Kind::Text;
  s.text = t;
  s.x = float(x);
  s.y = float(y);
  s.font_size = 30;
  s.fill = 0xff000000;
  s.has_fill = true;
  s.bold = true;
  s.bounds = rt::shape_bounds(s);
  return s;
}

// A small scene: a tinted group holding white art, a paged clip, a button and a text.
struct Scene {
  // Declared before the clip tree, so it is destroyed after it. A test also makes further clips
  // from it later.
  rt::ArtworkDef art;
  std::unique_ptr<rt::Clip> root;
  Scene() {
    rt::SymbolDef white{rt::SymbolDef::Kind::Clip, "White", false, std::vector<rt::FrameDef>(1)};
    white.frames[0].shapes = {box(0, 0, 40, 40, 0xffffffff)};
    rt::SymbolDef pages{rt::SymbolDef::Kind::Clip, "Pages", false, std::vector<rt::FrameDef>(3)};
    pages.frames[0].shapes = {box(0, 0, 30, 30, 0xff3366cc, true)};
    pages.frames[1].shapes = {box(10, 5, 50, 20, 0xffcc3333, true)};
    pages.frames[2].shapes = {label("Wide text W", 0, 30)};
    // A button's frames are its looks. The third, 0x999999, is the one drawn for
    // ButtonState::Down, which the lifted clips test checks by colour.
    rt::SymbolDef btn{rt::SymbolDef::Kind::Button, "Btn", false, std::vector<rt::FrameDef>(4)};
    btn.frames[0].shapes = {box(0, 0, 60, 30, 0xffdddddd)};
    btn.frames[1].shapes = {box(0, 0, 60, 30, 0xffeeeeee)};
    btn.frames[2].shapes = {box(0, 0, 60, 30, 0xff999999)};
    btn.frames[3].shapes = {box(0, 0, 60, 30, 0xff000000)};
    rt::SymbolDef group{rt::SymbolDef::Kind::Clip, "Group", false, std::vector<rt::FrameDef>(1)};
    // Items name their symbol, and positions add up through the parents: Inner at 10 inside G at
    // 20 covers 30 to 70 on screen both ways, and Second covers 80 to 120 across and 30 to 70
    // down.
    group.frames[0].items = {{"Inner", "White", 10, 10}, {"Second", "White", 60, 10}};
    rt::SymbolDef r{rt::SymbolDef::Kind::Clip, "Root", false, std::vector<rt::FrameDef>(1)};
    // Items listed later draw over earlier ones, so P lies above G wherever they meet.
    r.frames[0].items = {{"G", "Group", 20, 20}, {"P", "Pages", 150, 30}, {"B", "Btn", 40, 150}, {"Top", "White", 100, 100}};
    art.symbols = {white, pages, btn, group, r};
    art.root = "Root";
    // The index is built once all symbols are in and before the root is instantiated, as the
    // symbols are looked up by name.
    art.index();
    root = art::instantiate_root(art);
    root->place();
  }
  // The path must name a clip that is in the tree now, as the result is dereferenced unchecked.
  // After a step removes P, for example, P can no longer be asked for.
  rt::Clip& at(const char* p) { return *root->path(p); }
};

// A new capture object for each picture, so nothing carries over from an earlier draw and the
// result can stand as the reference for the painter.
rt::Image full_picture(rt::Clip& root, int w, int h) {
  render::CairoCapture c;
  return c.capture(root, w, h);
}

rt::Image picture_of(cairo_surface_t* s) { return render::image_from_surface(s); }

}  // namespace

// The order of the two transforms shows in the green channel. Inner first gives green 255 * 0 = 0,
// then the group adds 100 = 0x64. The other way round, green would be capped at 255 and then
// multiplied to 0.
TEST(Render, ColourTransformsConcatenateAndHiddenClipsDrawNothing) {
  Scene s;
  rt::ColourTransform red{0.5, 0, 0, 1, 0, 0, 0, 0};  // white becomes 0x7f0000
  rt::ColourTransform lift{1, 1, 1, 1, 0, 100, 0, 0};  // then green +100
  s.at("G.Inner").set_colour(red);
  s.at("G").set_colour(lift);
  s.at("G.Second").set_visible(false);
  s.at("Top").set_colour({0, 0, 0, 1, 0, 0, 0, 0});
  s.at("Top").set_alpha(0.5);
  rt::Image img = full_picture(*s.root, 300, 250);
  ASSERT_EQ(img.width, 300);
  ASSERT_EQ(img.height, 250);
  // Allows one step in each channel, alpha included: half of 255 is 127.5, which may come out as
  // 0x7f or 0x80.
  auto near = [](uint32_t got, uint32_t want) {
    for (int sh : {0, 8, 16, 24})
      if (std::abs(int((got >> sh) & 0xff) - int((want >> sh) & 0xff)) > 1) return false;
    return true;
  };
  EXPECT_TRUE(near(img.at(50, 50), 0xff806400)) << std::hex << img.at(50, 50);  // inner first, then the group
  EXPECT_EQ(img.at(100, 50), 0xffffffffu);   // the hidden one leaves white
  EXPECT_EQ(img.at(5, 5), 0xffffffffu);      // opaque white where nothing draws
  EXPECT_EQ(img.at(299, 249), 0xffffffffu);
  EXPECT_TRUE(near(img.at(120, 120), 0xff808080)) << std::hex << img.at(120, 120);  // half-transparent black on white
}

TEST(Render, EdgesAreAntialiased) {
  Scene s;
  // The path's left edge is at 150.5 and half the stroke is 2, so the outline begins at 148.5.
  // Column 148 is half covered, and column 146 lies wholly outside and stays white.
  s.at("P").set_x(150.5);  // the outline's outer edge now runs through the middle of pixel column 148
  rt::Image img = full_picture(*s.root, 300, 250);
  const uint32_t half = img.at(148, 45) & 0xff;
  EXPECT_GT(half, 0x20u);
  EXPECT_LT(half, 0xe0u);
  EXPECT_EQ(img.at(146, 45), 0xffffffffu);
}

// The steps run in order on one scene, each starting from the picture the last one left. A region
// wrongly left stale would therefore stay on the surface and show in the later comparisons too.
TEST(Render, RedrawingOnlyWhatChangedGivesTheSamePictureAsAFullDraw) {
  Scene s;
  const int w = 300, h = 250;
  // RGB24 holds no alpha, which does not matter to the comparison, as differing looks at the three
  // colour channels only.
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  render::ScreenPainter painter;
  ASSERT_EQ(painter.paint(screen, *s.root).size(), 1u);  // the first draw is everything
  EXPECT_TRUE(painter.paint(screen, *s.root).empty());    // nothing changed: nothing drawn

  struct Step {
    const char* what;
    // Clips are looked up when the step runs, not when the table is built, so later steps can name
    // Added before it exists.
    std::function<void()> change;
  } steps[] = {
      {"frame", [&] { s.at("P").goto_and_stop(2); }},
      {"text frame", [&] { s.at("P").goto_and_stop(3); }},
      {"move", [&] { s.at("G").set_x(35.25); }},
      {"move child", [&] { s.at("G.Inner").set_y(40); }},
      {"hide", [&] { s.at("G.Second").set_visible(false); }},
      {"scale", [&] { s.at("Top").set_scale(1.7); }},
      {"colour", [&] { s.at("G").set_colour({1, 0.2, 0.2, 1, 0, 0, 0, 0}); }},
      {"button look", [&] { s.at("B").set_button_state(rt::Clip::ButtonState::Down); }},
      {"alpha", [&] { s.at("Top").set_alpha(0.3); }},
      {"swap", [&] { s.root->swap_children(&s.at("B"), &s.at("Top")); }},
      {"remove", [&] { s.root->remove_child(&s.at("P")); }},
      {"add", [&] {
         // The new clip is placed before it joins the tree, so the painter first meets it at 200,
         // 180.
         auto c = art::instantiate(s.art, *s.art.find("White"), "Added");
         c->set_x(200);
         c->set_y(180);
         s.root->add_child(std::move(c));
       }},
      {"own shapes", [&] {
         s.at("Added").own_shapes().push_back(box(-20, -20, 10, 10, 0xff00aa00));
         // Editing the shape list directly has to be followed by touch_shapes, as wherever these
         // tests change a clip's own shapes.
         s.at("Added").touch_shapes();
       }},
      {"show again", [&] { s.at("G.Second").set_visible(true); }},
      {"move while hidden", [&] {
         // The move happens while the group is hidden, so this step should only clear the old
         // place. The next step must then draw Inner at its new place, not where it was last seen.
         s.at("G").set_visible(false);
         s.at("G.Inner").set_x(0);
       }},
      {"show moved", [&] { s.at("G").set_visible(true); }},
  };
  for (const auto& step : steps) {
    step.change();
    const auto& damage = painter.paint(screen, *s.root);
    EXPECT_FALSE(damage.empty()) << step.what;
    long area = 0;
    for (const auto& d : damage) area += d.area();
    // Areas are summed, so overlapping rectangles count twice, and the sum must still stay below
    // 300 * 250 = 75000. Without this check, a painter that redrew everything each time would
    // pass.
    EXPECT_LT(area, long(w) * h) << step.what << ": a small change redraws less than the screen";
    EXPECT_EQ(differing(picture_of(screen), full_picture(*s.root, w, h)), 0) << step.what;
  }
  cairo_surface_destroy(screen);
}

// Clips lifted over a cover draw above it where they stand, and every change to them, to what
// holds them or to the cover redraws as a full draw would.
TEST(Render, ClipsLiftedOverACoverDrawAboveItAndRedrawLikeAFullDraw) {
  Scene s;
  const int w = 300, h = 300;
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  render::ScreenPainter painter;
  painter.paint(screen, *s.root);
  rt::Clip& cover = s.at("Top");
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::tuple<int, int, uint32_t>> pixels = {};
  } steps[] = {
      {"cover", [&] {
         // The cover now spans 200 to 240 both ways, and Second, at 20 + 190, spans 210 to 250.
         // Pixel 225, 225 is in both, while 205, 205 is in the cover alone.
         cover.set_x(200);
         cover.set_y(200);
         cover.set_colour({0, 0, 0, 1, 0, 0, 0, 0});
         s.at("G.Second").set_x(190);  // under the cover, at 210, 210
         s.at("G.Second").set_y(190);
       }, {{225, 225, 0xff000000}}},
      {"lift", [&] {
         cover.lift(s.at("B"));
         cover.lift(s.at("G.Second"));
       }, {{225, 225, 0xffffffff}, {205, 205, 0xff000000}}},
      {"lifted look", [&] { s.at("B").set_button_state(rt::Clip::ButtonState::Down); }, {{45, 165, 0xff999999}}},
      {"move lifted", [&] { s.at("B").set_x(50); }},
      // Far from the cover, and under the paged clip, which it now draws over.
      {"move what holds a lifted clip", [&] {
         // Second moves with its parent to 190 - 40 = 150 across and 190 - 165 = 25 down, so it
         // overlaps P, which starts at 150, 30. Pixel 165, 45 lies in both: white means Second is
         // on top, and 0x3366cc means P is. Lifting lasts only while the cover is visible, so
         // hiding the cover puts Second back under P.
         s.at("G").set_x(-40);
         s.at("G").set_y(-165);
       }, {{165, 45, 0xffffffff}}},
      {"hide the cover", [&] { cover.set_visible(false); }, {{165, 45, 0xff3366cc}}},
      {"show the cover", [&] { cover.set_visible(true); }, {{165, 45, 0xffffffff}}},
      {"hide what holds a lifted clip", [&] { s.at("G").set_visible(false); }, {{165, 45, 0xff3366cc}}},
      {"show it again", [&] { s.at("G").set_visible(true); }, {{165, 45, 0xffffffff}}},
  };
  for (const auto& step : steps) {
    step.change();
    painter.paint(screen, *s.root);
    const rt::Image now = picture_of(screen);
    EXPECT_EQ(differing(now, full_picture(*s.root, w, h)), 0) << step.what;
    // The comparison alone would pass if both ways of drawing got the order wrong in the same way,
    // so the expected colours are also given outright.
    for (auto [x, y, want] : step.pixels) EXPECT_EQ(now.at(x, y), want) << step.what << " at " << x << ", " << y;
  }
  cairo_surface_destroy(screen);
}

TEST(Render, TheRealArtworkRedrawsLikeAFullDrawThroughManyChanges) {
  auto made = drive::Harness::create({.width = 1080, .height = 1920});
  ASSERT_TRUE(made.ok()) << made.error;
  drive::Harness& h = **made.value;
  h.advance(200);
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1080, 1920);
  render::ScreenPainter painter;
  painter.paint(screen, h.root());

  // Every clip that has frames goes to some other frame, a few at a time, along with taps.
  std::vector<rt::Clip*> framed;
  // Walks the whole tree once. The pointers are kept for all twelve rounds, so these clips must
  // stay alive through the taps and the resize.
  std::function<void(rt::Clip&)> collect = [&](rt::Clip& c) {
    if (c.total_frames() > 1) framed.push_back(&c);
    for (const auto& k : c.children()) collect(*k);
  };
  collect(h.root());
  // A fixed seed gives the same clips and frames on each run, so a failing round can be repeated.
  std::mt19937 gen(7);
  for (int round = 0; round < 12; ++round) {
    for (int i = 0; i < 5 && !framed.empty(); ++i) {
      rt::Clip* c = framed[gen() % framed.size()];
      // Frames count from 1, so the remainder, 0 to total - 1, is moved up by one.
      c->goto_and_stop(1 + int(gen() % c->total_frames()));
    }
    if (round == 3) h.tap("Playgame1");
    // The stage changes size here but the surface does not until the next round, so one round
    // draws the new layout onto the old 1080 x 1920 surface.
    if (round == 6) h.resize(1920, 1080);
    if (round == 7) {
      cairo_surface_destroy(screen);
      // The painter stays the same while its surface is replaced by a blank one. It has to notice
      // and draw everything, as nothing from earlier rounds is on it.
      screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    }
    h.advance(50);
    painter.paint(screen, h.root());
    // Sizes come from the surface, not the stage, as the two differ in round 6.
    const int w = cairo_image_surface_get_width(screen), ht = cairo_image_surface_get_height(screen);
    EXPECT_EQ(differing(picture_of(screen), full_picture(h.root(), w, ht)), 0) << "round " << round;
  }
  cairo_surface_destroy(screen);
}

// A mouse click leaves the button under the resting pointer in its over look; a finger's tap
// leaves it up.
TEST(Render, AButtonClickedWithTheMouseKeepsItsOverLook) {
  auto made = drive::Harness::create({.width = 1080, .height = 1920});
  ASSERT_TRUE(made.ok()) << made.error;
  drive::Harness& h = **made.value;
  h.advance(300);
  ASSERT_EQ(h.tap("Playgame1"), "");
  h.advance(300);
  const rt::Rect box = h.find("Panels2.Nextbutton")->global_bounds();
  const rt::Point centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
  const int fx = int(box.x0) + 8, fy = int(centre.y);  // on the button's face, clear of its label
  // Takes a new picture on each call, so it shows the button's look at that moment.
  auto face = [&] { return full_picture(h.root(), 1080, 1920).at(fx, fy); };
  const uint32_t up = face();
  h.stage().hover(centre);
  const uint32_t over = face();
  // If the two looks had the same colour at this pixel, the checks below could not tell them
  // apart.
  ASSERT_NE(over, up);
  const int page = h.frame_of("Panels2.Warriorpanels2");
  h.stage().press(centre);
  h.stage().release(centre, rt::Stage::Pointer::Mouse);
  // The page turning shows that the click really reached the button, so the look checked next is
  // the one left after a completed click.
  EXPECT_EQ(h.frame_of("Panels2.Warriorpanels2"), page + 1);
  EXPECT_EQ(face(), over);
  h.stage().press(centre);
  h.stage().release(centre, rt::Stage::Pointer::Touch);
  EXPECT_EQ(face(), up);
}

// A zoomed character runs past every window edge; the panels along the right and bottom
// edges must hide it to the last pixel column and row.
TEST(Render, PanelsAtTheWindowEdgesHideAZoomedCharacterToTheLastPixel) {
  struct Case {
    int w, h;
    const char* zoom;
    bool colours;  // the colour panel shown instead of the items panel
    std::vector<std::pair<int, int>> covered;
  } cases[] = {
      {1080, 1920, "Panels3.zoombutton", false, {{1079, 1919}, {1079, 1500}, {540, 1919}, {0, 1919}}},
      {1080, 1920, "Panels3.zoombutton", true, {{1079, 1919}, {1079, 1500}, {540, 1919}, {0, 1500}}},
      {455, 810, "Panels3.zoombutton", false, {{454, 809}, {454, 700}, {200, 809}}},
      {900, 1000, "Panels3.zoombutton", false, {{450, 999}, {300, 999}}},
      {1600, 900, "Panels3landscape.zoombuttonlandscape", false, {{1599, 899}, {1599, 300}, {1599, 40}, {1200, 899}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << (c.colours ? " colours" : " items"));
    auto made = drive::Harness::create({.width = c.w, .height = c.h});
    ASSERT_TRUE(made.ok()) << made.error;
    drive::Harness& h = **made.value;
    h.advance(300);
    ASSERT_EQ(h.tap("Playgame1"), "");
    h.advance(300);
    if (c.colours) {
      ASSERT_EQ(h.tap("Panels2.Gotocolors"), "");
    }
    ASSERT_EQ(h.tap(c.zoom), "");
    h.advance(300);
    const rt::Image zoomed = full_picture(h.root(), c.w, c.h);
    // Only the character is hidden between the two pictures, so a pixel that differs is one where
    // it shows through or past a panel.
    h.find("WarriorCharacter")->set_visible(false);
    const rt::Image panels_only = full_picture(h.root(), c.w, c.h);
    for (auto [x, y] : c.covered) {
      // Checked first, because where nothing draws both pictures are white and the equality below
      // would hold without any panel.
      EXPECT_NE(panels_only.at(x, y), 0xffffffffu) << x << "," << y << ": no panel there";
      EXPECT_EQ(zoomed.at(x, y), panels_only.at(x, y)) << x << "," << y << ": the character shows";
    }
  }
}

// A swatch on the palette's light bed, drawn up, under the pointer and pressed, for a white, a
// vivid and a black swatch: the ring shows on each, and the colour stays inside it.
TEST(Render, ASwatchShowsARingOverAndDownAndKeepsItsColourInside) {
  // The largest difference in any one colour channel, from 0 to 255, with alpha left out.
  auto channel_gap = [](uint32_t a, uint32_t b) {
    int most = 0;
    for (int sh : {0, 8, 16}) most = std::max(most, std::abs(int((a >> sh) & 0xff) - int((b >> sh) & 0xff)));
    return most;
  };
  // A ring of a single colour would vanish on a swatch close to it, so the extremes, white and
  // black, are both tried.
  for (uint32_t colour : {0xffffffu, 0xd02030u, 0x000000u}) {
    SCOPED_TRACE(colour);
    rt::Clip root("", nullptr);
    rt::Shape bed = box(0, 0, 200, 200, 0xffe8e8e8);
    root.own_shapes().push_back(bed);
    root.touch_shapes();
    corvane::utils::CvnColorpicker picker(1);
    picker.AddColor(colour);
    picker.UpdateButtons();
    picker.attach_to(root, 0, 0);
    rt::Clip& swatch = *picker.buttons().at(0);  // the square from (55, 55) to (110, 110)
    const rt::Image up = full_picture(root, 200, 200);
    for (auto state : {rt::Clip::ButtonState::Over, rt::Clip::ButtonState::Down}) {
      swatch.set_button_state(state);
      const rt::Image look = full_picture(root, 200, 200);
      int ring = 0;  // across the ring, from the square's edge inwards
      // The strongest change over the 8 pixels from the edge is taken, so the test does not depend
      // on the ring's exact place or width.
      for (int x = 55; x < 63; ++x) ring = std::max(ring, channel_gap(look.at(x, 82), up.at(x, 82)));
      EXPECT_GT(ring, 120) << "the ring shows";
      const int centre = channel_gap(look.at(82, 82), up.at(82, 82));
      if (state == rt::Clip::ButtonState::Over) {
        EXPECT_LE(centre, 1) << "the colour inside is the swatch's own";
      } else {
        EXPECT_LE(centre, 50) << "pressed, the colour inside is a shade deeper";
      }
      EXPECT_EQ(look.at(40, 82), up.at(40, 82)) << "nothing drawn outside the square";
    }
  }
}

// Encodes a small picture and reads it back through cairo's own PNG reader, so the bytes must be a
// valid file and not merely match this code's idea of one.
TEST(Render, PngBytesHoldThePicture) {
  rt::Image img;
  img.width = 4;
  img.height = 3;
  img.pixels = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x80ffffff, 0xff000000, 0xff123456, 0, 0xffffffff,
                0xff010203, 0xff040506, 0xff070809, 0xff0a0b0c};
  std::vector<uint8_t> png = render::encode_png(img);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
  } reader{&png};
  auto read = [](void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // Cairo expects exactly the length it asks for, so a request past the end is an error, never a
    // short read.
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->bytes->data() + r->at, length, data);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(read, &reader);
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  rt::Image back = render::image_from_surface(s);
  cairo_surface_destroy(s);
  ASSERT_EQ(back.width, 4);
  // Opaque pixels must come back exactly. The half-transparent pixel 3 is left out, and pixel 6 is
  // checked for its alpha alone, as a fully transparent pixel has no colour to compare.
  for (int i : {0, 1, 2, 4, 5, 7, 8, 11}) EXPECT_EQ(back.pixels[i], img.pixels[i]) << i;
  EXPECT_EQ(back.pixels[6] >> 24, 0u);
  // An image with no pixels gives no bytes at all, not a PNG of size zero.
  EXPECT_TRUE(render::encode_png(rt::Image{}).empty());
}
