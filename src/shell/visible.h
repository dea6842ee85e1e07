#pragma once
#include "app/context.h"
#include "panels/common/table.h"

namespace shell {

// The visible character: the first rig found visible in the order Warrior, Empress, Noble,
// Science, Cat, Assassin; none while no rig is visible.
const panels::Character* visible_character(app::AppContext& ctx);
rt::Clip* visible_rig(app::AppContext& ctx);
rt::Clip* rig_of(app::AppContext& ctx, const panels::Character& c);

}  // namespace shell
