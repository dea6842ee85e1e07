/*
 * Runs the four subsystem installers in a fixed order on the one shared context.
 */
#include "actions/install.h"
#include "app/app.h"
#include "colour/install.h"
#include "panels/install.h"
#include "shell/install.h"

namespace app {

void install_all(AppContext& ctx) {
  shell::install(ctx);
  panels::install(ctx);
  colour::install(ctx);
  actions::install(ctx);
}

}  // namespace app
