#include "colour/panel.h"
#include "shell/sound.h"
#include "shell/visible.h"

namespace colour {

std::optional<int> selected_code(app::AppContext& ctx) {
  rt::Clip* panel = ctx.find(kPanel);
  const rt::Value* v = panel ? panel->members().find(kCode) : nullptr;
  if (!v || !std::holds_alternative<double>(*v)) return std::nullopt;
  return static_cast<int>(std::get<double>(*v));
}

bool colour_from_swatch(app::AppContext& ctx, Layer layer, const rt::Clip& swatch) {
  const panels::Character* who = shell::visible_character(ctx);
  std::optional<int> code = selected_code(ctx);
  if (!who || !code) return true;
  const auto* slots = slots_for(*who, layer, *code);
  if (!slots) return true;
  rt::Clip* rig = shell::rig_of(ctx, *who);
  if (!rig) return false;
  // The swatch's own transform, not what the grid and panel above it add: the slot takes the
  // colour exactly and drops whatever it had.
  const rt::ColourTransform colour = swatch.colour();
  for (panels::SlotPath path : *slots) {
    rt::Clip* slot = rig->path(path);
    if (!slot) return false;
    slot->set_colour(colour);
  }
  return true;
}

}  // namespace colour
