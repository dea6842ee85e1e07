/*
 * Carries out one layout pass: `resize_listener` picks the mode for the window's size, `run_steps`
 * applies its steps in order, and `apply` scales and places one clip at a time. One `Measures`
 * object serves the whole pass and is pointed at each clip in turn. The pass is all or nothing, so
 * bar visibility, the trace line and the zoom state change only after every step has succeeded.
 */
#include <cmath>

#include "panels/characters.h"
#include "shell/layout.h"
#include "shell/layout_steps.h"
#include "shell/toolbar.h"
#include "shell/visible.h"
#include "shell/window.h"

namespace shell {

namespace layout {

double Measures::w() const { return self ? self->width() : 0; }
double Measures::h() const { return self ? self->height() : 0; }
double Measures::width(std::string_view p) const {
  rt::Clip* c = ctx_.find(p);
  return c ? c->width() : 0;
}
double Measures::height(std::string_view p) const {
  rt::Clip* c = ctx_.find(p);
  return c ? c->height() : 0;
}
double Measures::x(std::string_view p) const {
  rt::Clip* c = ctx_.find(p);
  return c ? c->x() : 0;
}
double Measures::y(std::string_view p) const {
  rt::Clip* c = ctx_.find(p);
  return c ? c->y() : 0;
}
// With an unscaled bar width of 200 and a Warrior scale of 1.5 this is 300. If either clip is
// absent it is 0, and the rigs are centred in the whole window.
double Measures::column_width() const {
  rt::Clip* bar = ctx_.find("Panels1landscape");
  rt::Clip* warrior = rig_of(ctx_, panels::warrior());
  return bar && warrior ? bar->content_bounds().width() * warrior->scale_x() : 0;
}

namespace {

// Where a clip was before the pass touched it, so a pass that cannot finish leaves no trace.
struct Before {
  rt::ClipRef clip;
  double x, y, sx, sy;
  bool visible;
};

// Dividing by an empty clip's zero width gives infinity or NaN, which this turns down along with
// zero and negative scales.
bool usable_scale(double s) { return std::isfinite(s) && s > 0; }

std::vector<rt::Clip*> clips_of(app::AppContext& ctx, const Step& step) {
  std::vector<rt::Clip*> out;
  if (step.clip == kEachRig) {
    // Absent rigs are skipped, and a step that finds no clip does nothing; neither makes the pass
    // fail.
    for (const auto* c : panels::characters())
      if (rt::Clip* rig = rig_of(ctx, *c)) out.push_back(rig);
  } else if (rt::Clip* c = ctx.find(step.clip)) {
    out.push_back(c);
  }
  return out;
}

// Sizes and places one clip; false when the step would give it no size or no finite place.
bool apply(app::AppContext& ctx, const Step& step, rt::Clip& clip, Measures& m) {
  // Visibility changes before anything can fail, which is why `Before` records it too.
  if (step.hide_first) clip.set_visible(false);
  if (step.show) clip.set_visible(true);
  const rt::Rect unscaled = clip.content_bounds();
  double sx = clip.scale_x(), sy = clip.scale_y();
  switch (step.size) {
    case Size::None:
      break;
    case Size::Stretch:
      sx = m.W / unscaled.width();
      sy = m.H / unscaled.height();
      break;
    case Size::FitWidth:
      sx = sy = step.amount(m) / unscaled.width();
      break;
    case Size::FitHeight:
      sx = sy = step.amount(m) / unscaled.height();
      break;
    case Size::ScaleOf:
    case Size::ScaleXOf:
    case Size::ScaleYOf: {
      rt::Clip* of = ctx.find(step.of);
      if (!of) return false;
      sx = step.size == Size::ScaleYOf ? of->scale_y() : of->scale_x();
      sy = step.size == Size::ScaleXOf ? of->scale_x() : of->scale_y();
      break;
    }
  }
  if (!usable_scale(sx) || !usable_scale(sy)) return false;
  clip.set_scale_x(sx);
  clip.set_scale_y(sy);
  // Set only after both scales, because the formulas below read the clip's new size through it.
  m.self = &clip;
  const double x = step.x ? step.x(m) : clip.x();
  const double y = step.y ? step.y(m) : clip.y();
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  clip.set_x(x);
  clip.set_y(y);
  return true;
}

// Runs a mode's steps; on a step that cannot be done, every clip goes back where it was.
bool run_steps(app::AppContext& ctx, const Mode& mode, double W, double H) {
  Measures m(ctx, W, H);
  std::vector<Before> before;
  for (const Step& step : mode.steps) {
    for (rt::Clip* c : clips_of(ctx, step)) {
      // Recorded before `apply` runs, so a clip that fails halfway is put back as well.
      before.push_back({c, c->x(), c->y(), c->scale_x(), c->scale_y(), c->visible()});
      if (apply(ctx, step, *c, m)) continue;
      // Newest first, because mode 2 handles `Panels2color` twice: its oldest record must be
      // written last to win.
      for (auto it = before.rbegin(); it != before.rend(); ++it) {
        rt::Clip* b = it->clip.get();
        if (!b) continue;
        b->set_scale_x(it->sx);
        b->set_scale_y(it->sy);
        b->set_x(it->x);
        b->set_y(it->y);
        b->set_visible(it->visible);
      }
      return false;
    }
  }
  return true;
}

}  // namespace

}  // namespace layout

void resize_listener(app::AppContext& ctx) {
  const double W = ctx.stage().width(), H = ctx.stage().height();
  const layout::Mode& mode = layout::mode_table(layout_mode(W, H));
  const bool placed = W > 0 && H > 0 && layout::run_steps(ctx, mode, W, H);
  // Stops the timer after a failed pass too, so its ticks do not keep retrying.
  if (rt::Timer* t = layout_timer(ctx)) t->stop();
  if (!placed) return;  // the previous placement stands, zoom included
  for (const auto& v : mode.then)
    if (rt::Clip* c = ctx.find(v.clip)) c->set_visible(v.visible);
  ctx.trace(mode.trace);
  ctx.root().members().set("zoomstate", 1.0);
  set_saving_enabled(ctx, true);
}

}  // namespace shell
