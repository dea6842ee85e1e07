// Placeholder until the whole-character actions exist.
#include "shell/startup_hooks.h"

namespace actions {
void reset_confirm_state(app::AppContext&) {}
void wire_confirm_box(app::AppContext&) {}
void wire_action_buttons(app::AppContext&) {}
void build_hidden_pickers(app::AppContext&) {}
}  // namespace actions

#include "actions/hidden_pickers.h"

namespace actions {
corvane::utils::CvnColorpicker* hidden_picker(app::AppContext&, std::string_view) { return nullptr; }
}  // namespace actions
