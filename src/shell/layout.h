#pragma once
#include "app/context.h"
#include "runtime/clock.h"

namespace shell {

// The layout pass (`resizeListener`): places and scales what the root shows for the window's
// current shape, then stops the layout timer and leaves the zoom in its normal state.
void resize_listener(app::AppContext& ctx);
// Starts the layout timer and runs the layout pass on its ticks.
void callresizetimer(app::AppContext& ctx);
// The layout timer `Resizetimer`; nullptr until the start-up has made it.
rt::Timer* layout_timer(app::AppContext& ctx);

// Entry scripts of the items-panel container and both toolbars, with their handlers.
void install_layout(app::AppContext& ctx);

}  // namespace shell
