#pragma once
#include "app/context.h"

namespace shell {

// `saveScreenShot`: the portrait toolbar's capture, with the tab bar and toolbar hidden.
void save_screenshot(app::AppContext& ctx);
// `saveScreenShotlandscape`: the landscape toolbar's capture; no bar is hidden.
void save_screenshot_landscape(app::AppContext& ctx);

}  // namespace shell
