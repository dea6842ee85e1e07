#pragma once
#include "app/context.h"

namespace shell {

// The root clip's start-up script: the shared state, both sounds muted, every button of the
// shell and the whole-character actions wired, the stored consent read, the overlays hidden,
// the layout timer started and the hidden pickers built.
void run_startup(app::AppContext& ctx);

}  // namespace shell
