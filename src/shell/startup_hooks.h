#pragma once
#include "app/context.h"

// Steps of the root's start-up script that belong to other parts of the app.
namespace shell {
// Window to no scaling, top left; resize wired to the layout pass; layout timer made and started.
void start_layout(app::AppContext& ctx);
// Both zoom buttons wired to the zoom handler.
void wire_zoom_buttons(app::AppContext& ctx);
}  // namespace shell

namespace actions {
// Pending action 5 and the three ask flags 1.
void reset_confirm_state(app::AppContext& ctx);
// The confirm box's Yes, No and don't-show-again.
void wire_confirm_box(app::AppContext& ctx);
// Clear, random-items and random-colours buttons of both toolbars.
void wire_action_buttons(app::AppContext& ctx);
// The fifty hidden pickers.
void build_hidden_pickers(app::AppContext& ctx);
}  // namespace actions
