#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/image.h"
#include "runtime/services.h"

namespace render {

// Draws a clip and what it holds, its placement, colour transform and alpha applied, onto cr
// in cr's current coordinates. Hidden or absent clips draw nothing.
void draw_clip(cairo_t* cr, const rt::Clip& clip, const rt::ColourTransform& outer, double outer_alpha);
// Draws the whole tree on white into a window-sized picture.
void draw_root(cairo_t* cr, const rt::Clip& root);

// The screen drawn into a picture, one pixel per window pixel, opaque white where nothing draws.
class CairoCapture : public rt::ScreenCapture {
 public:
  rt::Image capture(rt::Clip& root, int width, int height) override;
};

rt::Image image_from_surface(cairo_surface_t* surface);
bool write_png(const rt::Image& image, const std::string& path);
// The bytes of a PNG file of the picture; empty on failure.
std::vector<uint8_t> encode_png(const rt::Image& image);

}  // namespace render
