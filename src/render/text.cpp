#include "render/text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace render {

namespace {

struct Fonts {
  cairo_font_face_t* regular;
  cairo_font_face_t* bold;
  cairo_font_options_t* options;
  Fonts() {
    regular = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    bold = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Unhinted metrics: a text measures the same at every scale, so its box on screen holds.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  }
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

void select_font(cairo_t* cr, bool bold, double size) {
  cairo_set_font_face(cr, bold ? fonts().bold : fonts().regular);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, fonts().options);
}

}  // namespace

bool text_fits(const rt::Shape& s, const rt::Affine& to_screen) {
  return s.font_size * std::max(std::abs(to_screen.sx), std::abs(to_screen.sy)) <= kMaxTextPixels;
}

void use_font(cairo_t* cr, const rt::Shape& s) { select_font(cr, s.bold, s.font_size); }

TextMetrics text_metrics(const rt::Shape& s) {
  static std::mutex mu;
  static std::map<std::tuple<std::string, float, bool>, cairo_text_extents_t> cache;
  static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  // Larger text is measured at the largest size drawn and scaled: unhinted metrics grow in
  // proportion, and the font engine is never asked for a size it fails at.
  const float size = std::min(s.font_size, static_cast<float>(kMaxTextPixels));
  const double k = s.font_size > size ? s.font_size / size : 1.0;
  std::lock_guard lock(mu);
  auto key = std::make_tuple(s.text, size, s.bold);
  auto it = cache.find(key);
  if (it == cache.end()) {
    cairo_t* cr = cairo_create(scratch);
    select_font(cr, s.bold, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.text.c_str(), &ext);
    cairo_destroy(cr);
    it = cache.emplace(key, ext).first;
  }
  const cairo_text_extents_t& e = it->second;
  TextMetrics m;
  m.start = (s.align < 0 ? 0 : s.align > 0 ? -e.x_advance : -e.x_advance / 2) * k;
  m.x0 = m.start + e.x_bearing * k;
  m.y0 = e.y_bearing * k;
  m.x1 = m.x0 + e.width * k;
  m.y1 = m.y0 + e.height * k;
  return m;
}

}  // namespace render
