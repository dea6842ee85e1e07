#include "render/renderer.h"

#include <algorithm>

namespace render {

namespace {

void set_colour(cairo_t* cr, uint32_t argb, const rt::ColourTransform& ct, double alpha) {
  uint32_t c = ct.apply(argb);
  cairo_set_source_rgba(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0,
                        ((c >> 24) & 0xff) / 255.0 * alpha);
}

void trace_path(cairo_t* cr, const std::vector<float>& p) {
  cairo_new_path(cr);
  for (size_t i = 0; i < p.size();) {
    int op = static_cast<int>(p[i++]);
    switch (op) {
      case rt::kMove: cairo_move_to(cr, p[i], p[i + 1]); i += 2; break;
      case rt::kLine: cairo_line_to(cr, p[i], p[i + 1]); i += 2; break;
      case rt::kCubic: cairo_curve_to(cr, p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4], p[i + 5]); i += 6; break;
      default: cairo_close_path(cr); break;
    }
  }
}

void draw_shape(cairo_t* cr, const rt::Shape& s, const rt::ColourTransform& ct, double alpha) {
  if (s.kind == rt::Shape::Kind::Text) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, s.font_size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.text.c_str(), &ext);
    double x = s.align < 0 ? s.x : s.align > 0 ? s.x - ext.x_advance : s.x - ext.x_advance / 2;
    cairo_move_to(cr, x, s.y);
    set_colour(cr, s.fill, ct, alpha);
    cairo_show_text(cr, s.text.c_str());
    return;
  }
  trace_path(cr, s.path);
  if (s.has_fill) {
    set_colour(cr, s.fill, ct, alpha);
    if (s.has_stroke) cairo_fill_preserve(cr);
    else cairo_fill(cr);
  }
  if (s.has_stroke) {
    set_colour(cr, s.stroke, ct, alpha);
    cairo_set_line_width(cr, s.stroke_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

}  // namespace

void draw_clip(cairo_t* cr, const rt::Clip& clip, const rt::ColourTransform& outer, double outer_alpha) {
  if (!clip.visible() || !clip.present()) return;
  const double alpha = outer_alpha * clip.alpha();
  if (alpha <= 0 || clip.scale_x() == 0 || clip.scale_y() == 0) return;
  const rt::ColourTransform ct = outer.after(clip.colour());
  cairo_save(cr);
  cairo_translate(cr, clip.x(), clip.y());
  cairo_scale(cr, clip.scale_x(), clip.scale_y());
  if (const rt::FrameDef* f = clip.drawn_frame())
    for (const auto& s : f->shapes) draw_shape(cr, s, ct, alpha);
  for (const auto& s : clip.own_shapes()) draw_shape(cr, s, ct, alpha);
  for (const auto& c : clip.children()) draw_clip(cr, *c, ct, alpha);
  cairo_restore(cr);
}

void draw_root(cairo_t* cr, const rt::Clip& root) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_restore(cr);
  draw_clip(cr, root, rt::ColourTransform{}, 1.0);
}

rt::Image image_from_surface(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  rt::Image img;
  img.width = cairo_image_surface_get_width(surface);
  img.height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  for (int y = 0; y < img.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < img.width; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a != 0 && a != 255) {  // cairo keeps premultiplied colour
        auto un = [&](int shift) { return std::min<uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a) << shift; };
        p = (a << 24) | un(16) | un(8) | un(0);
      }
      img.pixels[static_cast<size_t>(y) * img.width + x] = p;
    }
  }
  return img;
}

rt::Image CairoCapture::capture(rt::Clip& root, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  draw_root(cr, root);
  cairo_destroy(cr);
  rt::Image img = image_from_surface(surface);
  cairo_surface_destroy(surface);
  return img;
}

bool write_png(const rt::Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.at(x, y), a = p >> 24;
      auto pre = [&](int shift) { return ((((p >> shift) & 0xff) * a + 127) / 255) << shift; };
      row[x] = (a << 24) | pre(16) | pre(8) | pre(0);
    }
  }
  cairo_surface_mark_dirty(surface);
  bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace render
