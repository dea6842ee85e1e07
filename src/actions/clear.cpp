// The clear action: the visible character back to frame 1 of its parts and to plain colours.
// Visibility and stacking order stay as the items panel left them.
#include "actions/actions.h"
#include "actions/tables.h"
#include "shell/eyebrow_colour.h"

namespace actions {

namespace {

// Each step resets one slot; an absent slot ends the action there.
template <class Step>
bool each_slot(rt::Clip& rig, const std::vector<SlotPath>& paths, Step step) {
  for (SlotPath p : paths) {
    rt::Clip* slot = rig.path(p);
    if (!slot) return false;
    step(*slot);
  }
  return true;
}

void to_frame_1(rt::Clip& s) { s.goto_and_stop(1); }
void to_identity(rt::Clip& s) { s.set_colour(rt::ColourTransform{}); }

}  // namespace

bool executeaction1(app::AppContext& ctx) {
  auto [rows, rig] = visible_character(ctx);
  if (rig) {
    const ClearList& l = rows->clear;
    auto frame_and_identity = [](rt::Clip& s) {
      to_frame_1(s);
      to_identity(s);
    };
    auto eyebrow = [](rt::Clip& s) {
      to_frame_1(s);
      s.set_colour(shell::kDefaultEyebrowColour);
    };
    bool done = each_slot(*rig, l.frame_and_identity, frame_and_identity) && each_slot(*rig, {l.eyebrow}, eyebrow) &&
                each_slot(*rig, l.frame_only, to_frame_1) && each_slot(*rig, l.identity_only, to_identity);
    if (!done) return false;
  }
  return hide_confirm_box(ctx);
}

}  // namespace actions
