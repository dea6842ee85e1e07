// The random-items action: a random variant of every part of the visible character, frames only.
#include <cmath>

#include "actions/actions.h"
#include "actions/tables.h"

namespace actions {

namespace {

int draw_frame(app::AppContext& ctx, int n) { return int(std::floor(ctx.random() * n)); }

bool send(rt::Clip& rig, SlotPath path, int frame) {
  rt::Clip* slot = rig.path(path);
  if (!slot) return false;
  slot->goto_and_stop(frame);
  return true;
}

// One row: each draw lands on its slots before the next is made, so a later row can read what
// an earlier one set. An absent slot ends the action there.
bool roll(app::AppContext& ctx, rt::Clip& rig, const Roll& row) {
  if (!row.unless_slot.empty()) {
    rt::Clip* pose = rig.path(row.unless_slot);
    if (!pose) return false;
    if (pose->current_frame() == row.unless_frame) {
      for (SlotPath p : row.slots)
        if (!send(rig, p, 0)) return false;
      return true;
    }
  }
  if (row.each) {
    for (SlotPath p : row.slots)
      if (!send(rig, p, draw_frame(ctx, row.n))) return false;
    return true;
  }
  int frame = draw_frame(ctx, row.n);
  for (SlotPath p : row.slots)
    if (!send(rig, p, frame)) return false;
  return true;
}

}  // namespace

bool executeaction2(app::AppContext& ctx) {
  auto [rows, rig] = visible_character(ctx);
  if (rig)
    for (const Roll& row : rows->rolls)
      if (!roll(ctx, *rig, row)) return false;
  return hide_confirm_box(ctx);
}

}  // namespace actions
