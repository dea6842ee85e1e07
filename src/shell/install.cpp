#include "shell/install.h"

#include "shell/layout.h"

namespace shell {

void install(app::AppContext& ctx) { install_layout(ctx); }

}  // namespace shell
