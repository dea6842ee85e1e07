// The confirm box, the pending action and the three ask flags (members of the root clip), and
// the buttons that start the whole-character actions.
#include <string_view>
#include <vector>

#include "actions/actions.h"
#include "shell/sound.h"
#include "shell/startup_hooks.h"

namespace actions {

namespace {

// Values of the pending action `areyousure`.
constexpr double kNoAction = 5;
// Values of an ask flag.
constexpr double kAsk = 1, kDontAsk = 2;

struct Action {
  int code;                   // the pending action that names it
  const char* ask_flag;       // root member
  bool (*run)(app::AppContext&);
};

const std::vector<Action> kActions = {
    {1, "shownomore1", executeaction1},
    {2, "shownomore2", executeaction2},
    {3, "shownomore3", executeaction3},
};

const Action* action_of(double pending) {
  for (const auto& a : kActions)
    if (pending == a.code) return &a;
  return nullptr;
}

// A toolbar button pair (portrait and landscape) sharing one handler.
struct ActionButton {
  const char* handler;
  int action;
  std::vector<std::string_view> buttons;
};

const std::vector<ActionButton> kActionButtons = {
    {"ClearbuttonClick", 1, {"Panels3.Clearbutton", "Panels3landscape.Clearbuttonlandscape"}},
    {"RandomitembuttonClick", 2, {"Panels3.Randomitembutton", "Panels3landscape.Randomitembuttonlandscape"}},
    {"RandomcolorbuttonClick", 3, {"Panels3.Randomcolorbutton", "Panels3landscape.Randomcolorbuttonlandscape"}},
};

rt::Members& root_members(app::AppContext& ctx) { return ctx.root().members(); }

// The pending action is set first and never cleared, so it names the action asked for last.
void action_button(app::AppContext& ctx, const Action& a) {
  root_members(ctx).set("areyousure", double(a.code));
  if (root_members(ctx).num(a.ask_flag) == kDontAsk) {
    if (!a.run(ctx)) return;
  } else {
    rt::Clip* box = confirm_box(ctx);
    if (!box) return;
    box->set_visible(true);
  }
  shell::play_click(ctx);
}

void yes(app::AppContext& ctx) {
  // The action hides the box itself.
  if (const Action* a = action_of(root_members(ctx).num("areyousure")))
    if (!a->run(ctx)) return;
  shell::play_click(ctx);
}

void no(app::AppContext& ctx) {
  if (!hide_confirm_box(ctx)) return;
  shell::play_click(ctx);
}

void dont_show_again(app::AppContext& ctx) {
  if (const Action* a = action_of(root_members(ctx).num("areyousure"))) {
    root_members(ctx).set(a->ask_flag, kDontAsk);
    if (!a->run(ctx)) return;
  }
  if (!hide_confirm_box(ctx)) return;
  shell::play_click(ctx);
}

// Binds one handler to each clip in order; a clip that is absent ends the step there.
bool wire(app::AppContext& ctx, const std::vector<std::string_view>& paths, const rt::HandlerRef& h) {
  for (auto path : paths) {
    rt::Clip* c = ctx.find(path);
    if (!c) return false;
    c->on("click", h);
  }
  return true;
}

}  // namespace

rt::Clip* confirm_box(app::AppContext& ctx) { return ctx.find("Settingboxes.areyousurebox"); }

bool hide_confirm_box(app::AppContext& ctx) {
  rt::Clip* box = confirm_box(ctx);
  if (!box) return false;
  box->set_visible(false);
  return true;
}

void reset_confirm_state(app::AppContext& ctx) {
  root_members(ctx).set("areyousure", kNoAction);
  for (const auto& a : kActions) root_members(ctx).set(a.ask_flag, kAsk);
}

void wire_confirm_box(app::AppContext& ctx) {
  auto* c = &ctx;
  wire(ctx, {"Settingboxes.areyousurebox.areyousureboxyes"},
       rt::make_handler("areyousureboxyesClick", [c](rt::Event&) { yes(*c); })) &&
      wire(ctx, {"Settingboxes.areyousurebox.areyousureboxno"},
           rt::make_handler("areyousureboxnoClick", [c](rt::Event&) { no(*c); })) &&
      wire(ctx, {"Settingboxes.areyousurebox.dontshowagain"},
           rt::make_handler("dontshowagainClick", [c](rt::Event&) { dont_show_again(*c); }));
}

void wire_action_buttons(app::AppContext& ctx) {
  auto* c = &ctx;
  for (const auto& b : kActionButtons) {
    const Action* a = action_of(b.action);
    if (!wire(ctx, b.buttons, rt::make_handler(b.handler, [c, a](rt::Event&) { action_button(*c, *a); }))) return;
  }
}

}  // namespace actions
