#pragma once
#include <cairo.h>

#include <string>

#include "runtime/drawing.h"
#include "runtime/geometry.h"

namespace render {

// Where a text shape's ink lies, relative to its anchor point (s.x, s.y), and how far
// its start is moved from the anchor by its alignment.
struct TextMetrics {
  double start = 0;  // x of the first glyph's origin, from s.x
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The largest text drawn, in pixels on screen: text that large covers any window, and the font
// engine fails from 65,536 pixels on (cairo then stops drawing and keeps a font it never frees).
constexpr double kMaxTextPixels = 16384;
// Whether a text shape under this placement is no larger on screen than kMaxTextPixels.
bool text_fits(const rt::Shape& s, const rt::Affine& to_screen);

// Measured once per text, size and weight, and kept for the run.
TextMetrics text_metrics(const rt::Shape& s);
// Selects the face, size and options the text is drawn with.
void use_font(cairo_t* cr, const rt::Shape& s);

}  // namespace render
