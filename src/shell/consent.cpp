#include "shell/consent.h"

#include <optional>
#include <string>

#include "shell/links.h"
#include "shell/startup_tree.h"

namespace shell {

namespace {

constexpr const char* kMenu = "Settingboxes.GDPR_Menu";

// What the store holds under the key: nothing (never chosen, or the store cannot be read),
// or a text, which came from outside and may be anything.
std::optional<std::string> stored_choice(app::AppContext& ctx) {
  auto* store = ctx.services().store;
  if (!store) return std::nullopt;
  rt::StoreRead stored = store->read(kConsentStore, kConsentKey);
  if (!stored.error.empty()) ctx.trace("consent store not read: " + stored.error);
  return stored.value;
}

// A refused write leaves the choice holding for this run only; the log says why the next
// run will ask again, whether the store refused at once or on a later turn.
void store_choice(app::AppContext& ctx, const char* value) {
  auto* store = ctx.services().store;
  if (!store) return;
  auto traced = [&ctx](const rt::Status& written) {
    if (!written) ctx.trace("consent choice not stored: " + written.error);
  };
  traced(store->write(kConsentStore, kConsentKey, value, traced));
}

void HideGDPRMenu(app::AppContext& ctx) { set_shown(ctx, {kMenu}, false); }

void ConsentNeeded(app::AppContext& ctx) {
  root_members(ctx).set("startAds", false);
  ShowGDPRMenu(ctx);
  root_members(ctx).set("GDPRRequired", true);
}

// Nothing is stored, so the next run asks the service again.
void ConsentNotNeeded(app::AppContext& ctx) {
  root_members(ctx).set("startAds", true);
  HideGDPRMenu(ctx);
  root_members(ctx).set("GDPRRequired", false);
}

// A stored choice is not passed to the service again; the service keeps its own.
void checkSavedConsent(app::AppContext& ctx) {
  std::optional<std::string> choice = stored_choice(ctx);
  if (!choice) {
    if (auto* ads = ctx.services().ads)
      ads->ask_consent([&ctx] { ConsentNeeded(ctx); }, [&ctx] { ConsentNotNeeded(ctx); });
    return;
  }
  // Only "1" allows adverts; "0" and any text this app never writes leave them off.
  root_members(ctx).set("GDPRRequired", true);
  root_members(ctx).set("startAds", *choice == "1");
}

// Neither opt button changes whether consent rules apply.
void onGDPROptInClicked(app::AppContext& ctx) {
  if (auto* ads = ctx.services().ads) ads->opt_in();
  root_members(ctx).set("startAds", true);
  store_choice(ctx, "1");
  HideGDPRMenu(ctx);
}

void onGDPROptOutClicked(app::AppContext& ctx) {
  if (auto* ads = ctx.services().ads) ads->opt_out();
  root_members(ctx).set("startAds", false);
  store_choice(ctx, "0");
  HideGDPRMenu(ctx);
}

}  // namespace

void ShowGDPRMenu(app::AppContext& ctx) { set_shown(ctx, {kMenu}, true); }

void start_consent(app::AppContext& ctx) {
  HideGDPRMenu(ctx);
  // Both flags are false until a stored choice or the service's answer says otherwise.
  root_members(ctx).set("startAds", false);
  root_members(ctx).set("GDPRRequired", false);
  checkSavedConsent(ctx);
  wire(ctx, "Settingboxes.GDPR_Menu.optIn_Btn", "onGDPROptInClicked", [&ctx] { onGDPROptInClicked(ctx); });
  wire(ctx, "Settingboxes.GDPR_Menu.optOut_Btn", "onGDPROptOutClicked", [&ctx] { onGDPROptOutClicked(ctx); });
  wire(ctx, "Settingboxes.GDPR_Menu.privacyPolicy_Btn", "GDPRPrivacyPolicy_fnc",
       [&ctx] { open_link(ctx, Link::PrivacyPolicy); });
}

}  // namespace shell
