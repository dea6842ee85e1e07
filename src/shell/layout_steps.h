#pragma once
#include <string_view>
#include <vector>

#include "app/context.h"

// The layout pass as data: per layout mode, its placement steps in order, then the bars'
// visibility and the trace line. One engine (layout_pass.cpp) runs them.
namespace shell::layout {

// What a step's formulas read: the window size, the step's own clip after its size step,
// and the measures of other clips as earlier steps left them. Absent clips read 0.
class Measures {
 public:
  Measures(app::AppContext& ctx, double width, double height) : W(width), H(height), ctx_(ctx) {}
  const double W, H;
  rt::Clip* self = nullptr;

  double w() const;  // its width
  double h() const;  // its height
  double width(std::string_view path) const;
  double height(std::string_view path) const;
  double x(std::string_view path) const;
  double y(std::string_view path) const;
  // The wide layout's column width: `Panels1landscape`'s unscaled width at the scale the
  // Warrior rig has just taken, so a pass never depends on where the previous one left the bar.
  double column_width() const;

 private:
  app::AppContext& ctx_;
};

using Formula = double (*)(const Measures&);

enum class Size {
  None,       // left as it is
  Stretch,    // width W and height H, each axis scaled on its own
  FitWidth,   // the one scale on both axes that makes its width `amount`
  FitHeight,  // the one scale on both axes that makes its height `amount`
  ScaleOf,    // both axes take the scales that `of` has now
  ScaleXOf,   // both axes take the horizontal scale of `of`
  ScaleYOf,   // both axes take the vertical scale of `of`
};

// A step's clip that stands for the six rigs, handled in the visible-character order.
inline constexpr std::string_view kEachRig = "each rig";

struct Step {
  int step;
  std::string_view clip;
  Size size = Size::None;
  Formula amount = nullptr;  // FitWidth, FitHeight
  std::string_view of;       // ScaleOf, ScaleXOf, ScaleYOf
  Formula x = nullptr, y = nullptr;  // nullptr: not moved
  bool hide_first = false;
  bool show = false;
};

struct Visibility {
  std::string_view clip;
  bool visible;
};

struct Mode {
  int mode;
  std::vector<Step> steps;
  std::vector<Visibility> then;  // after the steps, in order
  std::string_view trace;
};

// Mode 1 (tall), 2 (wide) or 3 (in between).
const Mode& mode_table(int mode);

}  // namespace shell::layout
