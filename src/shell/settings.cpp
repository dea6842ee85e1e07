#include "shell/settings.h"

#include "shell/links.h"
#include "shell/sound.h"
#include "shell/startup_tree.h"

namespace shell {

namespace {

constexpr const char* kSettingbox = "Settingboxes.Settingbox";

void Settingbuttonclick(app::AppContext& ctx) {
  if (rt::Clip* box = ctx.find(kSettingbox)) box->set_visible(!box->visible());
  play_click(ctx);
}

void closesettingsclick(app::AppContext& ctx) {
  set_shown(ctx, {kSettingbox}, false);
  play_click(ctx);
}

// Back to the title screen; the rig and items panel stay as they are under the title
// background, so choosing the same character again goes on with the edit.
void Homebuttonclick(app::AppContext& ctx) {
  set_shown(ctx, {kSettingbox}, false);
  set_shown(ctx, {"titleBG", "Playgame1", "Playgame2", "Playgame3", "Playgame4", "Playgame5", "Playgame6", "titletext",
                  "Linkbutton2"},
            true);
  play_click(ctx);
  stop_music(ctx);
  set_shown(ctx, {"privacyPolicyInGame_Btn"}, true);
}

void Exitgamebuttonclick(app::AppContext& ctx) { ctx.stage().request_quit(); }

struct CreditsRow {
  const char* button;
  const char* handler;
  Link page;
};

constexpr CreditsRow kCredits[] = {
    {"Settingboxes.Settingbox.creditsbutton3", "creditsbutton3Click", Link::SoundSource},
    {"Settingboxes.Settingbox.creditsbutton4", "creditsbutton4Click", Link::MusicSource},
    {"Settingboxes.Settingbox.creditsbutton5", "creditsbutton5Click", Link::Licence},
};

}  // namespace

void wire_settings_buttons(app::AppContext& ctx) {
  constexpr const char* kButtons[] = {"Panels3landscape.Settingbuttonlandscape", "Panels3.Settingbutton"};
  for (const char* button : kButtons) wire(ctx, button, "Settingbuttonclick", [&ctx] { Settingbuttonclick(ctx); });
  // They hide the settings box again, so they stay in sight and in reach above its backdrop,
  // wherever the layout puts them; everything else stays behind it.
  if (rt::Clip* backdrop = ctx.find(std::string(kSettingbox) + ".backdrop"))
    for (const char* button : kButtons)
      if (rt::Clip* b = ctx.find(button)) backdrop->lift(*b);
  wire(ctx, "Settingboxes.Settingbox.Exitgamebutton", "Exitgamebuttonclick", [&ctx] { Exitgamebuttonclick(ctx); });
}

void install_settings_box(app::AppContext& ctx) {
  rt::Clip* box = ctx.find(kSettingbox);
  if (!box) return;
  box->set_frame_script(1, [&ctx] {
    wire(ctx, "Settingboxes.Settingbox.closesettings", "closesettingsclick", [&ctx] { closesettingsclick(ctx); });
    wire(ctx, "Settingboxes.Settingbox.Homebutton", "Homebuttonclick", [&ctx] { Homebuttonclick(ctx); });
    for (const CreditsRow& row : kCredits) {
      Link page = row.page;
      wire(ctx, row.button, row.handler, [&ctx, page] { open_link(ctx, page); });
    }
  });
}

}  // namespace shell
