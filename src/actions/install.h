#pragma once
#include "app/context.h"

namespace actions {

// Hooks this subsystem's entry scripts and handlers onto the display tree.
void install(app::AppContext& ctx);

}  // namespace actions
