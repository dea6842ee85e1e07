#pragma once
#include "app/context.h"

namespace shell {

inline constexpr const char* kConsentStore = "HeroloomGDPR";
inline constexpr const char* kConsentKey = "consentPicked";

// Start-up: hides the consent menu, reads the stored choice (or asks the advertising service
// whether consent is needed) and wires the menu's three buttons, in that order.
void start_consent(app::AppContext& ctx);

// The consent menu, shown by the service's answer and by the title's privacy button.
void ShowGDPRMenu(app::AppContext& ctx);

}  // namespace shell
