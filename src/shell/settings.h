#pragma once
#include "app/context.h"

namespace shell {

// Start-up: both toolbars' settings buttons flip the settings box; its exit button quits.
void wire_settings_buttons(app::AppContext& ctx);
// The settings box's first-frame script, which wires its close, Home and credits buttons.
void install_settings_box(app::AppContext& ctx);

}  // namespace shell
