#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/context.h"
#include "colour/panel_tables.h"
#include "colour/tables.h"
#include "corvane/utils/cvn_colorpicker.h"

namespace colour {

// The colour target code; none until target page 1 has first been entered.
std::optional<int> selected_code(app::AppContext& ctx);

// A palette grid by its member name ("Color5colors", "Color2part2colors"); nullptr before the
// first entry to target page 1.
corvane::utils::CvnColorpicker* palette_grid(app::AppContext& ctx, std::string_view member);

// What the panel keeps of its own: the newest pair of grids per palette tab, and the handlers
// it binds, made once so every binding names the same objects.
struct PanelState {
  std::array<std::unique_ptr<corvane::utils::CvnColorpicker>, 14> left, right;
  std::map<std::string, rt::HandlerRef, std::less<>> handlers;  // by the handler's name
};

// The parts the install wires together.
void enter_target_page(app::AppContext& ctx, int page);
void build_palette_grids(app::AppContext& ctx, rt::Clip& panel);
void make_handlers(app::AppContext& ctx);
rt::HandlerRef handler(app::AppContext& ctx, std::string_view name);
// Gives every slot of the visible character that the code names on the layer the swatch's colour.
// False when one of those slots is absent: the slots before it keep their new colour.
bool colour_from_swatch(app::AppContext& ctx, Layer layer, const rt::Clip& swatch);

}  // namespace colour
