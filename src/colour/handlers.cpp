/*
 * Builds the colour panel's click handlers and keeps them by name in the panel state, where
 * handler() finds them for binding. A target button's click stores the colour code that later
 * swatch and random-colour clicks read back. The click sound comes last, so a step that reports
 * failure leaves the click silent.
 */
#include "actions/hidden_pickers.h"
#include "colour/panel.h"
#include "colour/panel_tables.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "shell/sound.h"

namespace colour {

namespace {

void add(app::AppContext& ctx, std::string_view name, std::function<void(rt::Event&)> fn) {
  ctx.state<PanelState>().handlers[std::string(name)] = rt::make_handler(std::string(name), std::move(fn));
}

// False at the first step that finds its clip absent; the steps before it stay done.
bool select_target(app::AppContext& ctx, const TargetButton& b) {
  rt::Clip* panel = ctx.find(kPanel);
  if (!panel) return false;
  rt::Clip* marker = panel->child(kMarker);
  if (!marker) return false;
  marker->set_x(b.marker_x);
  marker->set_y(kMarkerY);
  // Stored as a double because selected_code() accepts no other type.
  panel->members().set(kCode, static_cast<double>(b.code));
  rt::Clip* cover = panel->child(kCover);
  if (!cover) return false;
  cover->set_visible(b.cover);
  return true;
}

void show_palette(app::AppContext& ctx, int tab) {
  rt::Clip* panel = ctx.find(kPanel);
  if (!panel) return;
  for (const PaletteTab& t : palette_tabs())
    if (rt::Clip* box = panel->child(t.container)) box->set_visible(t.tab == tab);
}

// False when the picker's handler ended at a failed step.
bool random_colour(app::AppContext& ctx, Layer layer) {
  std::optional<int> code = selected_code(ctx);
  // No code, no row for the code, an empty name or no picker all count as success, so the button
  // still clicks. With code 2, Randomcolor1 asks Mouthcolors and Randomcolor2 asks nothing.
  for (const RandomRow& r : random_rows()) {
    if (!code || r.code != *code) continue;
    std::string_view name = layer == Layer::First ? r.first : r.second;
    if (name.empty()) break;
    if (auto* picker = actions::hidden_picker(ctx, name)) return actions::ask_for_random_colour(ctx, *picker);
    break;
  }
  return true;
}

}  // namespace

void make_handlers(app::AppContext& ctx) {
  // The lambdas refer to the rows themselves, which works because the table is a static that never
  // changes. Two rows share NobleColorbonusitembutton1Click; the later handler replaces the
  // earlier, with the same code, marker and cover.
  for (const TargetButton& b : target_buttons())
    add(ctx, b.handler, [&ctx, &b](rt::Event&) {
      if (!select_target(ctx, b)) return;
      shell::play_click(ctx);
    });
  for (const PaletteTab& t : palette_tabs()) {
    add(ctx, t.handler, [&ctx, tab = t.tab](rt::Event&) {
      show_palette(ctx, tab);
      shell::play_click(ctx);
    });
    add(ctx, t.left_handler, [&ctx](rt::Event& e) {
      if (!e.current_target || !colour_from_swatch(ctx, Layer::First, *e.current_target)) return;
      shell::play_click(ctx);
    });
    add(ctx, t.right_handler, [&ctx](rt::Event& e) {
      if (!e.current_target || !colour_from_swatch(ctx, Layer::Second, *e.current_target)) return;
      shell::play_click(ctx);
    });
  }
  add(ctx, "GotoitemsClick", [&ctx](rt::Event&) {
    if (rt::Clip* panel = ctx.find(kPanel)) panel->set_visible(false);
    shell::play_click(ctx);
  });
  add(ctx, "Randomcolor1Click", [&ctx](rt::Event&) {
    if (!random_colour(ctx, Layer::First)) return;
    shell::play_click(ctx);
  });
  add(ctx, "Randomcolor2Click", [&ctx](rt::Event&) {
    if (!random_colour(ctx, Layer::Second)) return;
    shell::play_click(ctx);
  });
}

// Gives nullptr for a name not added yet, so make_handlers() has to run before the grids are
// built.
rt::HandlerRef handler(app::AppContext& ctx, std::string_view name) {
  auto& all = ctx.state<PanelState>().handlers;
  auto it = all.find(name);
  return it == all.end() ? nullptr : it->second;
}

}  // namespace colour
