#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "panels/common/table.h"

// What the whole-character actions do to one character, as plain rows: the slots the clear
// resets, the draws of the random-items action and the slots each hidden-picker handler colours.
// Each character's rows live in its own folder; the engine in this folder runs them all.
namespace actions {

using SlotPath = std::string_view;  // below the rig: "WarriorNose", "CatSkincolor.CatHairfront1"

struct ClearList {
  std::vector<SlotPath> frame_and_identity;  // to frame 1 and the identity colour
  SlotPath eyebrow;                          // to frame 1 and the default eyebrow colour
  std::vector<SlotPath> frame_only;          // to frame 1, colour kept
  std::vector<SlotPath> identity_only;       // to the identity colour, frame kept
};

// One row of the random-items action: one draw r = floor(u * n) sent to every slot, or, with
// `each`, one draw per slot in the order listed.
struct Roll {
  std::vector<SlotPath> slots;
  int n = 0;
  bool each = false;
  // A pose that rules the row out: while `unless_slot` shows `unless_frame` no draw is made
  // and the slots are asked for frame 0 instead.
  SlotPath unless_slot;
  int unless_frame = 0;
};

// The slots one hidden-picker handler colours on one character.
struct PickerCell {
  std::string_view handler;  // "Skin1color"
  std::vector<SlotPath> slots;
};

struct CharacterActions {
  const panels::Character* character;
  ClearList clear;
  std::vector<Roll> rolls;
  std::vector<PickerCell> picker_cells;  // only the handlers that colour something on it
};

// --- row builders, so a table reads like its source ---
inline Roll draw(int n, std::vector<SlotPath> slots) {
  Roll r;
  r.slots = std::move(slots);
  r.n = n;
  return r;
}
inline Roll draw_each(int n, std::vector<SlotPath> slots) {
  Roll r = draw(n, std::move(slots));
  r.each = true;
  return r;
}
inline Roll draw_unless(SlotPath slot, int frame, int n, std::vector<SlotPath> slots) {
  Roll r = draw(n, std::move(slots));
  r.unless_slot = slot;
  r.unless_frame = frame;
  return r;
}

const CharacterActions& warrior_actions();
const CharacterActions& empress_actions();
const CharacterActions& noble_actions();
const CharacterActions& science_actions();
const CharacterActions& cat_actions();
const CharacterActions& assassin_actions();

// In the order of the visible-character test: Warrior, Empress, Noble, Science, Cat, Assassin.
const std::array<const CharacterActions*, 6>& character_actions();

}  // namespace actions
