#include "actions/install.h"

namespace actions {

// Everything here is wired by the root's start-up script (the confirm state, the confirm box,
// the action buttons, the hidden pickers); nothing needs hooking before the root is shown.
void install(app::AppContext&) {}

}  // namespace actions
