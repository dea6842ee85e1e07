// Placeholder until the layout pass and zoom exist.
#include "shell/startup_hooks.h"

namespace shell {
void start_layout(app::AppContext&) {}
void wire_zoom_buttons(app::AppContext&) {}
}  // namespace shell
