#pragma once
#include <cairo.h>

#include <vector>

#include "runtime/clip.h"

namespace render {

// Whether cairo can take the clip's placement under its parent's: it stops drawing for good
// (every later call does nothing) once it is given a scale of 0, one whose product is 0, or a
// transform it cannot invert. A clip that is not placeable draws nothing, nor does what it holds.
bool placeable(const rt::Clip& clip, const rt::Affine& parent_to_screen);

// Draws a clip's subtree. With `only` given (boxes on screen), clips whose last drawn box
// and shapes whose box lie outside every one of them are skipped; cr must be clipped to them.
void draw_tree(cairo_t* cr, const rt::Clip& clip, const rt::ColourTransform& outer, double outer_alpha,
               const rt::Affine& parent_to_screen, const std::vector<rt::Rect>* only);

}  // namespace render
