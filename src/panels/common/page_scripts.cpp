#include "panels/common/page_scripts.h"

#include <memory>
#include <string>
#include <vector>

#include "panels/characters.h"
#include "panels/common/engine.h"
#include "shell/panel_hooks.h"
#include "shell/window.h"

namespace panels {

namespace {

struct Wiring {
  std::string_view button;
  rt::HandlerRef handler;
};
using Wirings = std::vector<Wiring>;

Wirings handlers_for(app::AppContext& ctx, const Character& c, const std::vector<Button>& buttons) {
  Wirings out;
  for (const Button& b : buttons) {
    const Button* row = &b;  // the tables are static, so the row outlives every tap
    out.push_back({b.name, rt::make_handler(std::string(b.name) + "Click",
                                            [&ctx, &c, row](rt::Event&) { press(ctx, c, *row); })});
  }
  return out;
}

// Buttons are looked up below their own holder only: a strip and a rig slot may share a name.
void wire(rt::Clip& holder, const Wirings& wirings) {
  for (const auto& w : wirings)
    if (rt::Clip* button = holder.child(w.button)) button->on("click", w.handler);
}

void install_strip(app::AppContext& ctx, const Character& c, rt::Clip& panel, const Strip& s) {
  rt::Clip* strip = panel.child(s.name);
  if (!strip) return;
  auto first = std::make_shared<const Wirings>(handlers_for(ctx, c, s.frame1));
  auto second = std::make_shared<const Wirings>(handlers_for(ctx, c, s.frame2));
  strip->set_frame_script(1, [strip, first] {
    strip->stop();
    wire(*strip, *first);
  });
  strip->set_frame_script(2, [strip, second] { wire(*strip, *second); });
}

// The colour panel's target page that the character's items page selects on entry; 0 for a
// page the panel does not have.
int target_page(const Character& c, int page) {
  for (const Page& p : *c.pages)
    if (p.page == page) return p.target;
  return 0;
}

}  // namespace

void show_page_targets(app::AppContext& ctx, std::string_view name) {
  rt::Clip* box = ctx.root().child("Panels2");
  const rt::Clip* panel = box ? box->child(name) : nullptr;
  rt::Clip* colours = ctx.root().child("Panels2color");
  if (!panel || !colours) return;
  for (const Character* c : characters())
    if (c->panel == name)
      if (int target = target_page(*c, panel->current_frame()); target > 0) colours->goto_and_stop(target);
}

void install_panel(app::AppContext& ctx, const Character& c) {
  rt::Clip* box = ctx.root().child("Panels2");
  rt::Clip* panel = box ? box->child(c.panel) : nullptr;
  if (!panel) return;
  for (const Page& page : *c.pages) {
    auto wirings = std::make_shared<const Wirings>(handlers_for(ctx, c, page.buttons));
    const Page* p = &page;
    // The script belongs to the panel, so the panel outlives every run of it.
    panel->set_frame_script(page.page, [&ctx, panel, p, wirings] {
      if (p->page == 1) panel->stop();
      // Entering the target page runs its own script before this one goes on.
      if (rt::Clip* colour = ctx.root().child("Panels2color")) colour->goto_and_stop(p->target);
      if (p->shows_gotocolors && !shell::is_wide(ctx.stage()))
        if (rt::Clip* go = panel->parent() ? panel->parent()->child("Gotocolors") : nullptr) go->set_visible(true);
      wire(*panel, *wirings);
    });
    for (const Strip& s : page.strips) install_strip(ctx, c, *panel, s);
  }
}

}  // namespace panels
