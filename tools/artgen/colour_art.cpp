#include "kit.h"

namespace artgen {

void build_colour_panel(Art& art) {
  SymbolDef& panel = art.clip("Panels2color", 14, true);
  for (int f = 0; f < 14; ++f)
    panel.frames[f].shapes = {rect(0, 0, 1080, 620, {kPanel, kDark, 2}), text("Colours " + std::to_string(f + 1), 540, 40, 30)};
}

}  // namespace artgen
