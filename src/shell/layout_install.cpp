/*
 * Runs the container's entry script before the toolbars', on the same context.
 */
#include "shell/container.h"
#include "shell/layout.h"
#include "shell/toolbar.h"

namespace shell {

void install_layout(app::AppContext& ctx) {
  install_container(ctx);
  install_toolbars(ctx);
}

}  // namespace shell
