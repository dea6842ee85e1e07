#pragma once
#include "app/context.h"
#include "runtime/colour_transform.h"

// The three whole-character actions and what they share. Each works on the visible character
// and hides the confirm box as its last step; none plays a click.
//
// An action returns false when one of its steps failed (a slot or clip it needs is absent): it
// ends at that step, keeps what the steps before it did, leaves the box as it is, and the
// button that ran it ends too, without its click.
namespace actions {

bool executeaction1(app::AppContext& ctx);  // clear
bool executeaction2(app::AppContext& ctx);  // random items
bool executeaction3(app::AppContext& ctx);  // random colours

// Settingboxes.areyousurebox; nullptr when absent.
rt::Clip* confirm_box(app::AppContext& ctx);
// The last step of every action.
bool hide_confirm_box(app::AppContext& ctx);

struct CharacterActions;
// The visible character's rows and its rig; both nullptr while no rig is visible.
struct VisibleCharacter {
  const CharacterActions* rows = nullptr;
  rt::Clip* rig = nullptr;
};
VisibleCharacter visible_character(app::AppContext& ctx);

}  // namespace actions
