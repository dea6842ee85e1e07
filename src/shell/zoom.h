#pragma once
#include "app/context.h"

namespace shell {

// `zoombuttonClick`: all six rigs to twice their layout size and back; saving is off while zoomed.
void zoombutton_click(app::AppContext& ctx);
// Zoomed in: saving is off until the zoom button or a layout pass brings the rigs back.
bool is_zoomed(app::AppContext& ctx);

}  // namespace shell
