/*
 * Makes the panel's click handlers, then sets one frame script per target page; without the panel
 * it does nothing.
 */
#include "colour/install.h"

#include "colour/panel.h"
#include "colour/panel_tables.h"

namespace colour {

void install(app::AppContext& ctx) {
  rt::Clip* panel = ctx.find(kPanel);
  if (!panel) return;
  make_handlers(ctx);
  for (int page = 1; page <= kTargetPages; ++page)
    panel->set_frame_script(page, [&ctx, page] { enter_target_page(ctx, page); });
}

}  // namespace colour
