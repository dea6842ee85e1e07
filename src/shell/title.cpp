#include "shell/title.h"

#include "shell/adverts.h"
#include "shell/consent.h"
#include "shell/container.h"
#include "shell/links.h"
#include "shell/panel_hooks.h"
#include "shell/sound.h"
#include "shell/startup_tree.h"
#include "shell/window.h"

namespace shell {

namespace {

rt::Clip* panel_of(app::AppContext& ctx, const CharacterChoice& row) {
  rt::Clip* container = ctx.find("Panels2");
  return container ? container->child(row.panel) : nullptr;
}

void PrivacyPolicy_fnc(app::AppContext& ctx) {
  if (root_flag(ctx, "GDPRRequired"))
    ShowGDPRMenu(ctx);
  else
    open_link(ctx, Link::PrivacyPolicy);
}

}  // namespace

// The choice resets nothing: the panel keeps its page and the rig everything done to it.
void choose_character(app::AppContext& ctx, const CharacterChoice& choice) {
  ShowInterstitial(ctx, AdvertCaller::CharacterChoice);
  set_shown(ctx, {"titleBG"}, false);
  for (const CharacterChoice& row : kCharacterChoices)
    if (rt::Clip* p = panel_of(ctx, row)) p->set_visible(&row == &choice);
  for (const CharacterChoice& row : kCharacterChoices)
    if (rt::Clip* rig = ctx.root().child(row.rig)) rig->set_visible(&row == &choice);
  match_page_buttons(ctx);
  // The second request always enters a page other than the first, so its entry script runs
  // now, with the new rig visible.
  if (rt::Clip* colours = ctx.find("Panels2color")) {
    colours->goto_and_stop(choice.first_target);
    colours->goto_and_stop(choice.second_target);
    // The chosen panel stays on the page where it was left, so the colour panel goes on to that
    // page's targets; on a first page it is there already.
    panels::show_page_targets(ctx, choice.panel);
    if (!is_wide(ctx.stage())) colours->set_visible(false);
  }
  set_shown(ctx, {"Playgame1", "Playgame2", "Playgame3", "Playgame4", "Playgame5", "Playgame6", "titletext", "Linkbutton2"},
            false);
  for (const char* tab : {"Panels1.Panelsbutton2", "Panels1landscape.Panelsbuttonlandscape2"})
    if (rt::Clip* t = ctx.find(tab)) t->set_alpha(choice.tab2_alpha);
  if (root_num(ctx, "Gamestarted") == 1)
    switch_sound_on_first_time(ctx);
  else if (root_num(ctx, "Togglemusicstate") == 1)
    restart_music(ctx);  // Home stopped the one before
  set_shown(ctx, {"privacyPolicyInGame_Btn"}, false);
}

void wire_title(app::AppContext& ctx) {
  wire(ctx, "Linkbutton2", "Linkbutton2Click", [&ctx] { open_link(ctx, Link::Site); });
  for (const CharacterChoice& row : kCharacterChoices)
    wire(ctx, row.button, row.handler, [&ctx, &row] { choose_character(ctx, row); });
  wire(ctx, "privacyPolicyInGame_Btn", "PrivacyPolicy_fnc", [&ctx] { PrivacyPolicy_fnc(ctx); });
}

}  // namespace shell
