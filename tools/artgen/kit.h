#pragma once
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/drawing.h"

// Small vocabulary for drawing the placeholder artwork: shapes, clips, buttons, placements.
namespace artgen {

using rt::FrameDef;
using rt::Placement;
using rt::Shape;
using rt::SymbolDef;

// Palette of the placeholder art: white and greys with dark outlines, so tints read as on real art.
inline constexpr uint32_t kWhite = 0xffffffff;
inline constexpr uint32_t kLight = 0xffe8e8e8;
inline constexpr uint32_t kMid = 0xffc8c8c8;
inline constexpr uint32_t kShade = 0xffa8a8a8;
inline constexpr uint32_t kDark = 0xff505050;
inline constexpr uint32_t kInk = 0xff222222;
inline constexpr uint32_t kPanel = 0xfff4f1ec;
inline constexpr uint32_t kAccent = 0xff3b6ea8;

struct Style {
  uint32_t fill = kWhite;
  uint32_t stroke = kInk;
  float width = 3;
  bool filled = true, stroked = true;
};
inline Style fill_only(uint32_t c) { return {c, 0, 0, true, false}; }
inline Style outline(uint32_t c = kInk, float w = 3) { return {0, c, w, false, true}; }

Shape rect(double x, double y, double w, double h, Style s = {});
Shape round_rect(double x, double y, double w, double h, double r, Style s = {});
Shape ellipse(double cx, double cy, double rx, double ry, Style s = {});
Shape polygon(std::initializer_list<double> xy, Style s = {});
Shape polygon(const std::vector<double>& xy, Style s = {});
// A closed smooth blob through the points (Catmull-Rom turned into cubic curves).
Shape blob(const std::vector<double>& xy, Style s = {});
Shape line(std::initializer_list<double> xy, uint32_t colour = kInk, float width = 3);
Shape text(const std::string& s, double x, double y, double size, uint32_t colour = kInk, int align = 0, bool bold = false);

// A panel's face: filled to its rectangle's very corners, outlined just inside them.
std::vector<Shape> panel_face(double w, double h);
// The shape drawn past its clip's box, which stays as the other shapes measure it.
Shape bleed(Shape s);

Placement place(const std::string& name, const std::string& symbol, double x = 0, double y = 0, double scale = 1);

// How a label is set in a box: its font size and its lines. A label that does not fit on one
// line at the size asked goes on two before it shrinks.
inline constexpr double kLinePitch = 1.15;  // from one baseline to the next, in font sizes
// A bold line's width at size 1, measured with the font it is drawn with.
double ink_width(const std::string& s);
struct LabelFit {
  double font = 0;
  std::vector<std::string> lines;
};
LabelFit fit_label(const std::string& label, double w, double h, double largest);
// The lines of a label as a label button of w x h with its top left at (x0, y0) sets them.
std::vector<Shape> label_lines(const std::string& label, double x0, double y0, double w, double h, double font);
// The size that labels on label buttons of w x h share: the largest at which each one fits.
double shared_font(const std::vector<std::string>& labels, double w, double h, double largest);
// Labels are drawn at one scale or another by the layout; below this size on screen (at the
// smallest scale the part is shown at in the reference windows) a label stops reading well.
inline constexpr double kReadablePx = 16;
// The smallest scale of the editing screen's column in the reference windows: at 1920 x 1080
// it is as tall as a rig (1080 / 900); at 1080 x 1920 it is as wide as the window (1080 / 648).
inline constexpr double kColumnScale = 1.2;
// The side bars stand in the narrow layouts only, at the column's scale: 1080 / 648 at 1080 x 1920.
inline constexpr double kSideBarScale = 1080.0 / 648;
// The items pages are drawn for a 1080 x 620 area; the container shows them at 0.6.
inline constexpr double kItemsPageScale = 0.6;
// Stops the generator when a label would read smaller than kReadablePx at the given scale.
void require_readable(const std::string& what, double font, double scale);

// The artwork being made. Symbols are added once by name; a second add of a name is a bug
// in the generator and stops it.
class Art {
 public:
  SymbolDef& clip(const std::string& name, int frames = 1, bool takes_taps = false);
  // A button with its four states: up, over (lighter), down (darker), hit (its box).
  SymbolDef& button(const std::string& name, const std::vector<Shape>& up);
  // A labelled rounded button of the given size, its origin at the top left (or x0 left of its
  // left edge). The label is set at `font` (or a size of the button's own) or smaller, on two
  // lines if it needs them; an empty label leaves the face bare.
  SymbolDef& label_button(const std::string& name, const std::string& label, double w, double h,
                          uint32_t fill = kWhite, double font = 0, double x0 = 0);
  bool has(const std::string& name) const { return by_name_.count(name) > 0; }
  SymbolDef& get(const std::string& name);
  // The finished artwork, its symbols in the order they were made.
  rt::ArtworkDef finish(const std::string& root, double frame_rate);

 private:
  std::deque<SymbolDef> symbols_;
  std::unordered_map<std::string, size_t> by_name_;
};

// Each part of the artwork is drawn by its own file.
void build_root(Art& art);         // the root clip and its stacking order
void build_title(Art& art);        // title screen, settings box, confirm box, dialogs, consent menu
// Where a title item or the overlay holder stands on the root clip.
Placement title_placement(const std::string& name);
void build_bars(Art& art);         // category tab bars, items-panel container, toolbars
void build_colour_panel(Art& art); // the colour panel
void build_items_panels(Art& art); // the six items panels from their page tables
void build_rigs(Art& art);         // the six rigs from their slot lists

// Writes the click and the music as WAV files into dir; false on failure.
bool write_sounds(const std::string& dir, std::string& error);

}  // namespace artgen
