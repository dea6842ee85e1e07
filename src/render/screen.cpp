#include "render/screen.h"

#include <algorithm>
#include <cmath>

#include "render/draw.h"
#include "render/text.h"

namespace render {

namespace {

// Antialiasing and rounding reach a little past a shape's exact outline.
constexpr double kBleed = 1.5;

// A whole-pixel coordinate held to 0 … limit before it becomes an int: a box on screen may
// reach far past the window, or be infinite.
int pixel_in(double v, int limit) { return v > 0 ? (v < limit ? static_cast<int>(v) : limit) : 0; }

PixelRect to_pixels(const rt::Rect& r, int w, int h) {
  int x0 = pixel_in(std::floor(r.x0 - kBleed), w), y0 = pixel_in(std::floor(r.y0 - kBleed), h);
  int x1 = pixel_in(std::ceil(r.x1 + kBleed), w), y1 = pixel_in(std::ceil(r.y1 + kBleed), h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect join(const PixelRect& a, const PixelRect& b) {
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlap(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

std::optional<rt::Rect> within_reach(const rt::Rect& box) {
  if (!box.empty() && !(box.x0 >= -kReach && box.y0 >= -kReach && box.x1 <= kReach && box.y1 <= kReach)) return {};
  return box;
}

rt::Rect own_box(const rt::Clip& c, const rt::Affine& to_screen) {
  rt::Rect box;
  if (const rt::FrameDef* f = c.drawn_frame())
    for (const auto& s : f->shapes) box.unite(drawn_box(s, to_screen).value_or(rt::Rect{}));
  for (const auto& s : c.own_shapes()) box.unite(drawn_box(s, to_screen).value_or(rt::Rect{}));
  return box;
}

// What a clip and all it holds draw on screen now, measured afresh.
rt::Rect measure(const rt::Clip& c, const rt::Affine& parent) {
  if (!(c.visible() && c.present() && c.alpha() > 0 && placeable(c, parent))) return {};
  const rt::Affine to_screen = c.local_to_parent().then(parent);
  rt::Rect box = own_box(c, to_screen);
  for (const auto& k : c.children()) box.unite(measure(*k, to_screen));
  return box;
}

// A lifted clip draws where it stands, over its cover as in its own place.
rt::Rect lifted_box(const rt::Clip& cover, const rt::Clip& l) {
  return cover.shows_lifted(l) ? measure(l, l.parent()->local_to_global()) : rt::Rect{};
}

bool changed_since_drawn(const rt::Clip& c) {
  if (c.dirty_subtree()) return true;
  for (const rt::Clip* p = &c; p; p = p->parent())
    if (p->dirty_self()) return true;
  return false;
}

}  // namespace

std::optional<rt::Rect> drawn_box(const rt::Shape& s, const rt::Affine& to_screen) {
  if (s.kind == rt::Shape::Kind::Text) {
    if (s.text.empty() || !text_fits(s, to_screen)) return {};
    TextMetrics m = text_metrics(s);
    // Hinting moves glyph edges by up to a pixel at the size they are drawn at.
    const double px = 1.0 / std::min(std::abs(to_screen.sx), std::abs(to_screen.sy));
    return within_reach(to_screen.apply(rt::Rect{s.x + m.x0 - px, s.y + m.y0 - px, s.x + m.x1 + px, s.y + m.y1 + px}));
  }
  return within_reach(to_screen.apply(s.bounds));
}

void ScreenPainter::add_damage(const rt::Rect& r) {
  if (r.empty()) return;
  PixelRect p = to_pixels(r, width_, height_);
  if (p.area() == 0) return;
  // Overlapping boxes become one, so no pixel is drawn twice.
  for (size_t i = 0; i < damage_.size();) {
    if (overlap(damage_[i], p)) {
      p = join(p, damage_[i]);
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  damage_.push_back(p);
  if (damage_.size() > kMaxRects) {
    PixelRect all = damage_[0];
    for (const auto& d : damage_) all = join(all, d);
    damage_ = {all};
  }
}

// A cover is measured again whenever a clip lifted over it changed, so that its box, and its
// parents', hold where that clip stands now.
void ScreenPainter::remeasure_covers() {
  std::erase_if(covers_, [](const rt::ClipRef& r) { return r.get() == nullptr; });
  for (const rt::ClipRef& ref : covers_) {
    rt::Clip* cover = ref.get();
    for (const rt::ClipRef& l : cover->lifted())
      if (l.get() && changed_since_drawn(*l.get())) {
        cover->touch_shapes();
        break;
      }
  }
}

// The clip's box on screen now. Boxes of clips that did not change, under parents that did
// not change, are still right from the last draw and are not measured again.
rt::Rect ScreenPainter::update(rt::Clip& c, const rt::Affine& parent, bool force) {
  const bool changed = c.dirty_self();
  if (!force && !changed && !c.dirty_subtree()) return c.last_drawn;
  const bool whole = force || changed;  // every box below may have moved
  rt::Rect now;
  const bool drawn = c.visible() && c.present() && c.alpha() > 0 && placeable(c, parent);
  if (drawn) {
    const rt::Affine to_screen = c.local_to_parent().then(parent);
    now = own_box(c, to_screen);
    for (const auto& k : c.children()) now.unite(update(*k, to_screen, whole));
    // A cover's box holds the clips lifted over it, so showing or hiding it, or what holds it,
    // redraws them too.
    for (const rt::ClipRef& ref : c.lifted())
      if (const rt::Clip* l = ref.get()) now.unite(lifted_box(c, *l));
    if (!c.lifted().empty() && std::none_of(covers_.begin(), covers_.end(), [&](const rt::ClipRef& r) { return r.get() == &c; }))
      covers_.emplace_back(&c);
  }
  // A hidden clip's children keep their marks: showing it again marks it changed, and then
  // everything below it is measured anew.
  if (changed && !force) {
    add_damage(c.last_drawn);
    add_damage(now);
  }
  c.last_drawn = now;
  c.clear_dirty();
  return now;
}

const std::vector<PixelRect>& ScreenPainter::paint(cairo_surface_t* surface, rt::Clip& root) {
  damage_.clear();
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (w != width_ || h != height_) full_ = true;
  width_ = w;
  height_ = h;
  remeasure_covers();
  update(root, rt::Affine{}, full_);
  if (full_) damage_ = {{0, 0, w, h}};
  full_ = false;
  if (damage_.empty()) return damage_;

  cairo_t* cr = cairo_create(surface);
  std::vector<rt::Rect> only;
  for (const auto& d : damage_) {
    cairo_rectangle(cr, d.x, d.y, d.w, d.h);
    only.push_back(rt::Rect::of(d.x, d.y, d.w, d.h));
  }
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  draw_tree(cr, root, rt::ColourTransform{}, 1.0, rt::Affine{}, &only);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return damage_;
}

}  // namespace render
