#pragma once
#include <cairo.h>

#include <vector>

#include "runtime/clip.h"

namespace render {

// Draws a clip's subtree. With `only` given (boxes on screen), clips whose last drawn box
// and shapes whose box lie outside every one of them are skipped; cr must be clipped to them.
void draw_tree(cairo_t* cr, const rt::Clip& clip, const rt::ColourTransform& outer, double outer_alpha,
               const rt::Affine& parent_to_screen, const std::vector<rt::Rect>* only);

}  // namespace render
