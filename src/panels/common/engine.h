#pragma once
#include "app/context.h"
#include "panels/common/table.h"

// What an items-panel button does to its character's rig, for every kind of button.
namespace panels {

// r = floor(u * n) for a uniform u in [0, 1); kept within 0 .. n-1 should a source hand out 1.
int roll_index(double u, int n);

// Carries out the button's action on `rig` (`panel` holds the button's strips). Steps run in
// table order; the first step whose slot or strip is missing ends the action there, the steps
// before it staying done. True when every step was done.
bool act(app::AppContext& ctx, rt::Clip& rig, rt::Clip& panel, const Button& b);

// A tap on the button: finds the character's rig and panel under the root, acts, then plays
// the click unless the button is silent or the action ended on a missing slot.
void press(app::AppContext& ctx, const Character& c, const Button& b);

}  // namespace panels
