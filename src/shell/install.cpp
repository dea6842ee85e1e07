#include "shell/install.h"

#include "shell/layout.h"
#include "shell/settings.h"
#include "shell/startup.h"

namespace shell {

void install(app::AppContext& ctx) {
  install_settings_box(ctx);
  install_layout(ctx);
  // The runtime places a clip's children before its own frame script runs, so every panel,
  // toolbar and overlay has run its first-frame script when this start-up script runs, last
  // of all. Nothing here relies on that order.
  ctx.root().set_frame_script(1, [&ctx] { run_startup(ctx); });
}

}  // namespace shell
