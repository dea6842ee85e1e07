/*
 * Turns sizes, colours and label text into vector shapes, wraps them as clip and button symbols,
 * and hands the whole set over as one artwork definition. Path shapes gather their points and pass
 * through styled for colours and bounds, while text carries a string and measures itself. Labels
 * are fitted by measuring their ink on one line and at each two-line split. New symbols are
 * registered through Art::clip, and finish moves them out and empties the store. A repeated or
 * unknown symbol name, or an unreadable label, ends the program with status 2.
 */
#include "kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "render/text.h"

namespace artgen {

namespace {

Shape styled(std::vector<float> path, const Style& s) {
  Shape sh;
  sh.path = std::move(path);
  sh.has_fill = s.filled;
  sh.fill = s.fill;
  sh.has_stroke = s.stroked;
  sh.stroke = s.stroke;
  sh.stroke_width = s.width;
  // Bounds come last because they are measured from the finished shape; code that moves a shape
  // afterwards has to measure again, as Art::button does for pressed labels.
  sh.bounds = rt::shape_bounds(sh);
  return sh;
}

uint32_t lighten(uint32_t c, double f) {
  auto ch = [&](int shift) {
    double v = (c >> shift) & 0xff;
    v = f > 0 ? v + (255 - v) * f : v * (1 + f);
    return static_cast<uint32_t>(std::lround(v)) << shift;
  };
  return (c & 0xff000000) | ch(16) | ch(8) | ch(0);
}

}  // namespace

Shape rect(double x, double y, double w, double h, Style s) {
  return styled({rt::kMove, float(x), float(y), rt::kLine, float(x + w), float(y), rt::kLine, float(x + w), float(y + h),
                 rt::kLine, float(x), float(y + h), rt::kClose},
                s);
}

// The outline is inset by 1 because its stroke of 2 is centred on the path, so its outer edge
// lands exactly on the w by h box.
std::vector<Shape> panel_face(double w, double h) { return {rect(0, 0, w, h, fill_only(kPanel)), rect(1, 1, w - 2, h - 2, outline(kDark, 2))}; }

Shape bleed(Shape s) {
  s.bleed = true;
  return s;
}

Shape round_rect(double x, double y, double w, double h, double r, Style s) {
  // A radius over half the shorter side would make the straight edges run backwards; a 40 by 5 bar
  // can have at most 2.5.
  r = std::min({r, w / 2, h / 2});
  // Handle length with which one cubic closely follows a quarter circle; radius 10 gives handles
  // of 5.523.
  const double k = 0.5523 * r;
  std::vector<float> p = {rt::kMove, float(x + r), float(y)};
  auto L = [&](double a, double b) { p.insert(p.end(), {rt::kLine, float(a), float(b)}); };
  auto C = [&](double a, double b, double c, double d, double e, double f) {
    p.insert(p.end(), {rt::kCubic, float(a), float(b), float(c), float(d), float(e), float(f)});
  };
  L(x + w - r, y);
  C(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
  L(x + w, y + h - r);
  C(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
  L(x + r, y + h);
  C(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
  L(x, y + r);
  C(x, y + r - k, x + r - k, y, x + r, y);
  p.push_back(rt::kClose);
  return styled(std::move(p), s);
}

Shape ellipse(double cx, double cy, double rx, double ry, Style s) {
  const double kx = 0.5523 * rx, ky = 0.5523 * ry;
  std::vector<float> p = {rt::kMove, float(cx + rx), float(cy)};
  auto C = [&](double a, double b, double c, double d, double e, double f) {
    p.insert(p.end(), {rt::kCubic, float(a), float(b), float(c), float(d), float(e), float(f)});
  };
  C(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
  C(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
  C(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
  C(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
  p.push_back(rt::kClose);
  return styled(std::move(p), s);
}

Shape polygon(const std::vector<double>& xy, Style s) {
  std::vector<float> p;
  for (size_t i = 0; i + 1 < xy.size(); i += 2) p.insert(p.end(), {float(i == 0 ? rt::kMove : rt::kLine), float(xy[i]), float(xy[i + 1])});
  p.push_back(rt::kClose);
  return styled(std::move(p), s);
}
Shape polygon(std::initializer_list<double> xy, Style s) { return polygon(std::vector<double>(xy), s); }

// A closed smooth curve through every point: each handle is a sixth of the step between the
// neighbours on either side. For the square (0,0), (60,0), (60,60), (0,60) the first side gets
// handles (10,-10) and (50,-10), so the curve bulges outside its points.
Shape blob(const std::vector<double>& xy, Style s) {
  const size_t n = xy.size() / 2;
  if (n < 3) return polygon(xy, s);
  auto P = [&](size_t i) { i %= n; return std::pair<double, double>{xy[2 * i], xy[2 * i + 1]}; };
  std::vector<float> p = {rt::kMove, float(xy[0]), float(xy[1])};
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at the first
    // point.
    auto [x0, y0] = P(i + n - 1);
    auto [x1, y1] = P(i);
    auto [x2, y2] = P(i + 1);
    auto [x3, y3] = P(i + 2);
    p.insert(p.end(), {rt::kCubic, float(x1 + (x2 - x0) / 6), float(y1 + (y2 - y0) / 6), float(x2 - (x3 - x1) / 6),
                       float(y2 - (y3 - y1) / 6), float(x2), float(y2)});
  }
  p.push_back(rt::kClose);
  return styled(std::move(p), s);
}

// The path is left open, unlike a polygon's, and an unpaired last number is ignored.
Shape line(std::initializer_list<double> xy, uint32_t colour, float width) {
  std::vector<float> p;
  size_t i = 0;
  for (auto it = xy.begin(); it != xy.end() && std::next(it) != xy.end(); it += 2, i += 2)
    p.insert(p.end(), {float(i == 0 ? rt::kMove : rt::kLine), float(*it), float(*std::next(it))});
  Style s = outline(colour, width);
  return styled(std::move(p), s);
}

Shape text(const std::string& s, double x, double y, double size, uint32_t colour, int align, bool bold) {
  Shape sh;
  sh.kind = Shape::Kind::Text;
  sh.text = s;
  sh.x = float(x);
  sh.y = float(y);
  sh.font_size = float(size);
  sh.fill = colour;
  sh.has_fill = true;
  sh.align = align;
  sh.bold = bold;
  sh.bounds = rt::shape_bounds(sh);
  return sh;
}

namespace {

// A label button's soft shadow lies under its face, inside the button's size.
double button_lift(double h) { return std::max(2.0, h * 0.05); }

}  // namespace

// Width per unit of font size, measured in bold because labels are drawn bold: a result of 3 means
// 60 wide at size 20.
double ink_width(const std::string& s) {
  if (s.empty()) return 0;
  render::TextMetrics m = render::text_metrics(text(s, 0, 0, 100, kInk, 0, true));
  return (m.x1 - m.x0) / 100;
}

LabelFit fit_label(const std::string& label, double w, double h, double largest) {
  // Side margins are 7 % of the width up to 14, so 80 wide leaves 68.8 for ink; above and below,
  // at least 2 stays free.
  const double inner = w - 2 * std::min(14.0, 0.07 * w), room = h - 2 * std::max(2.0, 0.08 * h);
  const size_t last = label.rfind(' ');
  const bool numbered = last != std::string::npos && label.find_first_not_of("0123456789", last + 1) == std::string::npos;
  // A variant is measured with a two-digit number, so every variant of a part breaks its
  // line alike ("Back hair 2" as "Back hair 12").
  const std::string measured = numbered ? label.substr(0, last + 1) + "00" : label;
  // The tightest of three limits wins: the ceiling, the width and the height. Ink width 4 in 68.8
  // allows 17.2. The tiny floor avoids dividing by zero for an empty label.
  LabelFit one{std::min({largest, inner / std::max(ink_width(measured), 1e-9), room}), {label}};
  if (one.font >= largest) return one;
  LabelFit two;
  // A variant's number goes on the second line by itself where that costs no size.
  for (size_t at = label.find(' '); at != std::string::npos; at = label.find(' ', at + 1)) {
    std::string a = label.substr(0, at), b = label.substr(at + 1);
    // Both lines share one size, set by the wider of them, and together need one pitch plus one
    // line of height.
    const double font = std::min({largest, inner / std::max({ink_width(a), ink_width(b), 1e-9}), room / (kLinePitch + 1)});
    if (font > two.font + 1e-9 || (numbered && at == last && font >= two.font - 1e-9)) two = {font, {a, b}};
  }
  // Two lines have to be strictly larger to win, so a tie stays on one line.
  return two.font > one.font ? two : one;
}

// Takes the full button height and removes the shadow's share, as label_lines does, so the result
// fits when passed on as a button's font.
double shared_font(const std::vector<std::string>& labels, double w, double h, double largest) {
  double font = largest;
  for (const auto& l : labels) font = std::min(font, fit_label(l, w, h - button_lift(h), largest).font);
  return font;
}

// The font is in the symbol's units and scale turns it into pixels: 14 at 0.5 reads as 7. The
// small tolerance lets a size exactly on the limit pass.
void require_readable(const std::string& what, double font, double scale) {
  if (font * scale + 1e-9 >= kReadablePx) return;
  std::fprintf(stderr, "artgen: %s would read %.1f px on screen, less than %.0f\n", what.c_str(), font * scale, kReadablePx);
  std::exit(2);
}

Placement place(const std::string& name, const std::string& symbol, double x, double y, double scale) {
  Placement p;
  p.name = name;
  p.symbol = symbol;
  p.x = x;
  p.y = y;
  p.sx = p.sy = scale;
  return p;
}


SymbolDef& Art::clip(const std::string& name, int frames, bool takes_taps) {
  if (has(name)) {
    std::fprintf(stderr, "artgen: symbol %s made twice\n", name.c_str());
    std::exit(2);
  }
  SymbolDef s;
  s.name = name;
  s.takes_taps = takes_taps;
  // At least one frame is made, so callers can use frames[0] unchecked.
  s.frames.resize(static_cast<size_t>(std::max(frames, 1)));
  // The size before the push is the new symbol's index, so this has to come first.
  by_name_[name] = symbols_.size();
  symbols_.push_back(std::move(s));
  // Callers keep this reference while making further symbols, so symbols_ has to be a container
  // whose growth leaves references valid.
  return symbols_.back();
}

namespace {

// Towards another colour by the share f (0..1), alpha kept.
uint32_t mix(uint32_t c, uint32_t to, double f) {
  // With f in 0..1 each channel stays within its byte; 255 towards 0 by 0.14 gives 219.
  auto ch = [&](int shift) {
    double v = ((c >> shift) & 0xff) * (1 - f) + ((to >> shift) & 0xff) * f;
    return static_cast<uint32_t>(std::lround(v)) << shift;
  };
  return (c & 0xff000000) | ch(16) | ch(8) | ch(0);
}

}  // namespace

// Frames are up, over, down and hit area, in that order.
SymbolDef& Art::button(const std::string& name, const std::vector<Shape>& up) {
  SymbolDef& b = clip(name, 4);
  b.kind = SymbolDef::Kind::Button;
  b.frames[0].shapes = up;
  // Over: a touch of the accent colour and an accent outline, so the pointer's target shows on
  // white art too. Down: darker, its labels pressed in a little; the box stays the same, so
  // a button measures the same in every state.
  for (Shape s : up) {
    if (s.kind == Shape::Kind::Path) {
      // Only opaque fills are tinted, which leaves a label button's translucent shadow alone.
      if (s.has_fill && (s.fill >> 24) == 0xff) s.fill = mix(s.fill, kAccent, 0.14);
      if (s.has_stroke) s.stroke = mix(s.stroke, kAccent, 0.7);
    }
    b.frames[1].shapes.push_back(s);
  }
  for (Shape s : up) {
    if (s.kind == Shape::Kind::Path && s.has_fill && (s.fill >> 24) == 0xff) s.fill = lighten(s.fill, -0.16);
    if (s.kind == Shape::Kind::Text) {
      s.y += 2;
      s.bounds = rt::shape_bounds(s);
    }
    b.frames[2].shapes.push_back(s);
  }
  rt::Rect box;
  for (const auto& s : up) box.unite(s.bounds);
  // The hit area is the full box around the up state, so gaps and rounded corners take taps too.
  b.frames[3].shapes.push_back(rect(box.x0, box.y0, box.width(), box.height(), fill_only(0xff000000)));
  return b;
}

std::vector<Shape> label_lines(const std::string& label, double x0, double y0, double w, double h, double font) {
  const double face = h - button_lift(h);
  // A given font is a ceiling, not a fixed size, as a long label still shrinks; 0 means 42 % of
  // the height, 21 for a height of 50.
  const LabelFit fit = fit_label(label, w, face, font > 0 ? font : h * 0.42);
  std::vector<Shape> out;
  // Baselines sit a third of the size below each line's middle, so the ink is centred.
  const double pitch = fit.font * kLinePitch, first = y0 + face / 2 - pitch * (double(fit.lines.size()) - 1) / 2;
  for (size_t i = 0; i < fit.lines.size(); ++i)
    out.push_back(text(fit.lines[i], x0 + w / 2, first + pitch * double(i) + fit.font * 0.35, fit.font, kInk, 0, true));
  return out;
}

SymbolDef& Art::label_button(const std::string& name, const std::string& label, double w, double h, uint32_t fill,
                             double font, double x0) {
  // Face and shadow share the height: 64 gives a lift of 3.2 and a face of 60.8, so the shadow
  // ends exactly at 64.
  const double lift = button_lift(h), r = std::min(w, h) * 0.22, face = h - lift;
  std::vector<Shape> up = {round_rect(x0, lift, w, face, r, fill_only(0x33000000)), round_rect(x0, 0, w, face, r, {fill, kDark, 2.5f})};
  if (!label.empty())
    for (Shape& line : label_lines(label, x0, 0, w, h, font)) up.push_back(std::move(line));
  return button(name, up);
}

SymbolDef& Art::get(const std::string& name) {
  auto it = by_name_.find(name);
  if (it != by_name_.end()) return symbols_[it->second];
  std::fprintf(stderr, "artgen: no symbol %s\n", name.c_str());
  std::exit(2);
}

rt::ArtworkDef Art::finish(const std::string& root, double frame_rate) {
  rt::ArtworkDef def;
  def.root = root;
  def.frame_rate = frame_rate;
  def.symbols.assign(std::make_move_iterator(symbols_.begin()), std::make_move_iterator(symbols_.end()));
  // The moved-from symbols and their indexes go together, since a name left behind would point at
  // nothing. Edits through earlier references have to be done before this call.
  symbols_.clear();
  by_name_.clear();
  def.index();
  return def;
}

}  // namespace artgen
