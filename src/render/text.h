#pragma once
#include <cairo.h>

#include <string>

#include "runtime/drawing.h"

namespace render {

// Where a text shape's ink lies, relative to its anchor point (s.x, s.y), and how far
// its start is moved from the anchor by its alignment.
struct TextMetrics {
  double start = 0;  // x of the first glyph's origin, from s.x
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Measured once per text, size and weight, and kept for the run.
TextMetrics text_metrics(const rt::Shape& s);
// Selects the face, size and options the text is drawn with.
void use_font(cairo_t* cr, const rt::Shape& s);

}  // namespace render
