#include "colour/panel.h"
#include "colour/panel_tables.h"

namespace colour {

namespace {

// Each build replaces the grids of the one before: the old picker's clip leaves its container
// with its swatches, so entering target page 1 again and again never piles grids up.
void replace(std::unique_ptr<corvane::utils::CvnColorpicker>& held, std::unique_ptr<corvane::utils::CvnColorpicker> grid,
             rt::Clip* box, double x, double y) {
  if (held) held->detach();
  held = std::move(grid);
  if (box) held->attach_to(*box, x, y);
}

std::unique_ptr<corvane::utils::CvnColorpicker> make_grid(app::AppContext& ctx, const PaletteTab& t,
                                                          std::string_view handler_name) {
  auto grid = std::make_unique<corvane::utils::CvnColorpicker>(t.columns);
  if (t.swatch_w > 0) grid->SetSizesAndMargin(t.swatch_w, t.swatch_h, 0, t.columns);
  grid->AddColorsFromScheme(std::string(t.scheme));
  grid->AddButtonEventhandlers(handler(ctx, handler_name));
  return grid;
}

}  // namespace

void build_palette_grids(app::AppContext& ctx, rt::Clip& panel) {
  auto& st = ctx.state<PanelState>();
  for (const PaletteTab& t : palette_tabs()) {
    rt::Clip* box = panel.child(t.container);
    replace(st.left[t.tab - 1], make_grid(ctx, t, t.left_handler), box, t.left_x, t.y);
    replace(st.right[t.tab - 1], make_grid(ctx, t, t.right_handler), box, t.right_x, t.y);
  }
}

corvane::utils::CvnColorpicker* palette_grid(app::AppContext& ctx, std::string_view member) {
  auto& st = ctx.state<PanelState>();
  for (const PaletteTab& t : palette_tabs()) {
    if (member == t.left) return st.left[t.tab - 1].get();
    if (member == t.right) return st.right[t.tab - 1].get();
  }
  return nullptr;
}

}  // namespace colour
