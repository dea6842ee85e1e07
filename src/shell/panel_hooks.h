#pragma once
#include <string_view>

#include "app/context.h"

// What the shell asks of the items panels, which they provide.
namespace panels {
// Sends the colour panel to the target page that the named items panel's current page
// selects, as entering that page does; nothing when either panel is missing.
void show_page_targets(app::AppContext& ctx, std::string_view panel);
}  // namespace panels
