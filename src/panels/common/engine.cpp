/*
 * Turns a button row into changes on the rig: press() finds the clips, act() switches on the row's
 * kind, and small helpers look up slots and move them. Nothing is remembered between taps; toggles
 * read the current frame or visibility back from the clips, so they also follow changes made by
 * other buttons.
 */
#include "panels/common/engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/sound.h"

namespace panels {

int roll_index(double u, int n) {
  // An n of 0 would give std::clamp an upper bound of -1, below its lower one, which is undefined.
  // With n = 7, u = 0.5 gives 3, and u = 1 gives 7, cut to 6.
  if (n <= 0) return 0;
  return std::clamp(static_cast<int>(std::floor(u * n)), 0, n - 1);
}

namespace {

// An empty path would name the rig itself, which is no slot.
rt::Clip* slot(rt::Clip& rig, SlotPath p) { return p.empty() ? nullptr : rig.path(p); }

// Every slot in order to `frame`; a roll's 0 goes through the runtime's clamp like any request.
bool send_all(rt::Clip& rig, const std::vector<SlotPath>& slots, int frame) {
  for (SlotPath p : slots) {
    rt::Clip* s = slot(rig, p);
    if (!s) return false;
    s->goto_and_stop(frame);
  }
  return true;
}

// Frame 1 goes to `on`; any other frame, whoever put it there, goes back to 1.
bool from_one(rt::Clip& rig, const Button& b, int on) {
  if (b.slots.empty()) return false;
  rt::Clip* s = slot(rig, b.slots.front());
  if (!s) return false;
  s->goto_and_stop(s->current_frame() == 1 ? on : 1);
  return true;
}

bool exchange(rt::Clip& rig, SlotPath a, SlotPath b) {
  rt::Clip* x = slot(rig, a);
  rt::Clip* y = slot(rig, b);
  // Stacking order exists only among children of one parent, so a pair from different groups is
  // refused untouched.
  if (!x || !y || !x->parent() || x->parent() != y->parent()) return false;
  x->parent()->swap_children(x, y);
  return true;
}

}  // namespace

bool act(app::AppContext& ctx, rt::Clip& rig, rt::Clip& panel, const Button& b) {
  switch (b.kind) {
    case Kind::Set:
      return send_all(rig, b.slots, b.frame);
    case Kind::PickOrRemove: {
      if (b.slots.empty()) return false;
      rt::Clip* test = slot(rig, b.slots.front());
      if (!test) return false;
      // Only the first layer decides. With frame 4, a first layer on 4 sends all layers to 1, and
      // one on 2 sends them all to 4, even a layer that was already there.
      return send_all(rig, b.slots, test->current_frame() == b.frame ? 1 : b.frame);
    }
    case Kind::OnOff:
      return from_one(rig, b, 2);
    case Kind::FromNone:
      return from_one(rig, b, b.frame);
    case Kind::Visibility: {
      rt::Clip* test = slot(rig, b.test);
      if (!test) return false;
      // Read once before the loop, so the answer holds even if the test slot is among those being
      // changed.
      const bool show = !test->visible();
      for (SlotPath p : b.slots) {
        rt::Clip* s = slot(rig, p);
        if (!s) return false;
        s->set_visible(show);
      }
      return true;
    }
    case Kind::Swap:
      for (const auto& [a, c] : b.pairs)
        if (!exchange(rig, a, c)) return false;
      return true;
    case Kind::Random:
      // One number serves the whole call, which keeps the layers of a part on the same variant.
      return send_all(rig, b.slots, roll_index(ctx.random(), b.n));
    case Kind::RandomEach:
      for (size_t i = 0; i < b.slots.size(); ++i) {
        rt::Clip* s = slot(rig, b.slots[i]);
        if (!s) return false;
        // Slots beyond the end of ns fall back to n.
        s->goto_and_stop(roll_index(ctx.random(), i < b.ns.size() ? b.ns[i] : b.n));
      }
      return true;
    case Kind::StripToggle: {
      rt::Clip* strip = panel.child(b.strip);
      if (!strip) return false;
      strip->goto_and_stop(strip->current_frame() == 2 ? 1 : 2);
      return true;
    }
  }
  return false;
}

void press(app::AppContext& ctx, const Character& c, const Button& b) {
  rt::Clip* rig = ctx.root().child(c.rig);
  rt::Clip* box = ctx.root().child("Panels2");
  rt::Clip* panel = box ? box->child(c.panel) : nullptr;
  if (!rig || !panel) return;
  if (act(ctx, *rig, *panel, b) && b.click) shell::play_click(ctx);
}

}  // namespace panels
