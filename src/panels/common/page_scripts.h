#pragma once
#include "app/context.h"
#include "panels/common/table.h"

namespace panels {

// Gives a character's items panel one entry script per page, and each of its strips one per
// frame. Each button's handler is made here once and kept, so wiring it again at every entry
// leaves a single binding. Does nothing when the artwork lacks the panel.
void install_panel(app::AppContext& ctx, const Character& c);

}  // namespace panels
