/*
 * Has the layout pass run on every window resize and on the ticks of a timer, which the pass
 * itself stops.
 */
#include <memory>

#include "shell/layout.h"
#include "shell/startup_hooks.h"

namespace shell {

namespace {

struct LayoutTimer {
  std::unique_ptr<rt::Timer> resizetimer;  // `Resizetimer`
};

// The handler holds the context by reference, so the context must outlive the stage's events and
// the timer.
rt::HandlerRef resize_handler(app::AppContext& ctx) {
  return rt::make_handler("resizeListener", [&ctx](rt::Event&) { resize_listener(ctx); });
}

}  // namespace

rt::Timer* layout_timer(app::AppContext& ctx) { return ctx.state<LayoutTimer>().resizetimer.get(); }

void callresizetimer(app::AppContext& ctx) {
  rt::Timer* t = layout_timer(ctx);
  if (!t) return;
  t->start();
  t->on_tick(resize_handler(ctx));
}

void start_layout(app::AppContext& ctx) {
  rt::Stage& stage = ctx.stage();
  stage.set_scale_mode(rt::Stage::ScaleMode::NoScale);
  stage.set_align_top_left(true);
  stage.events().add("resize", resize_handler(ctx));
  // Must come before `callresizetimer`, which does nothing without a timer.
  ctx.state<LayoutTimer>().resizetimer = std::make_unique<rt::Timer>(stage.clock(), 200);
  callresizetimer(ctx);
}

}  // namespace shell
