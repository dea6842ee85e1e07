#pragma once
#include <cairo.h>

#include <optional>
#include <vector>

#include "runtime/clip.h"

namespace render {

// A rectangle of whole window pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  long area() const { return static_cast<long>(w) * h; }
};

// Keeps a window's picture up to date with the display tree, redrawing only what changed.
// Each draw finds the clips the runtime marked as changed, takes the union of each one's
// box on screen at the last draw and its box now, and redraws the tree inside those boxes
// only, skipping what lies wholly outside them.
class ScreenPainter {
 public:
  // Brings surface (an image surface that keeps its pixels between calls) up to date;
  // returns the rectangles that were redrawn, none when nothing changed. A new size, or
  // invalidate(), redraws everything.
  const std::vector<PixelRect>& paint(cairo_surface_t* surface, rt::Clip& root);
  void invalidate() { full_ = true; }
  // Boxes merge once there are more than this many; keeps the clip path cheap.
  static constexpr size_t kMaxRects = 8;

 private:
  rt::Rect update(rt::Clip& c, const rt::Affine& parent, bool force);
  void add_damage(const rt::Rect& r);

  void remeasure_covers();

  bool full_ = true;
  std::vector<rt::ClipRef> covers_;  // clips with others lifted over them, as the draws met them
  int width_ = 0, height_ = 0;
  std::vector<PixelRect> damage_;
};

// How far from the window's top left corner a shape may reach and still be drawn, in pixels:
// cairo holds positions on screen in 24 bits and a fraction, and draws a shape that runs past
// ±8,388,608 pixels wrongly, and differently each time it is redrawn in part.
constexpr double kReach = 8'000'000;

// The on-screen box of what a shape draws under a placement, antialiasing included; none when
// it is not drawn: text too large on screen, or a shape reaching past kReach.
std::optional<rt::Rect> drawn_box(const rt::Shape& s, const rt::Affine& to_screen);

}  // namespace render
