#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "app/context.h"

namespace shell {

// A tab's page for a character whose items panel the tab leaves where it is.
inline constexpr int kNoPageChange = 0;

// One character's items panel as the container pages it.
struct PanelPages {
  std::string_view panel;   // child of `Panels2`
  int last_page;
  std::array<int, 5> tab;   // page of category tabs 1 to 5, or kNoPageChange
};
const std::vector<PanelPages>& panel_pages();

// After a character choice: Previous and Next shown as the newly shown panel's page calls for.
// No page moves and no page entry script runs.
void match_page_buttons(app::AppContext& ctx);

// The container's entry script: page navigation, both tab bars and `Gotocolors`.
void install_container(app::AppContext& ctx);

}  // namespace shell
