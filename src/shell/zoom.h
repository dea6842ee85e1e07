#pragma once
#include "app/context.h"

namespace shell {

// `zoombuttonClick`: all six rigs to twice their layout size and back; saving is off while zoomed.
void zoombutton_click(app::AppContext& ctx);

}  // namespace shell
