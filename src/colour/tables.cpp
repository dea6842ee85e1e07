/*
 * Finds the slots that a colour target code recolours, by picking the character's table and then
 * the layer's first cell with that code.
 */
#include "colour/tables.h"

#include "panels/characters.h"

namespace colour {

const CharacterColours& colours_of(const panels::Character& c) {
  static const CharacterColours none;
  // Characters are matched by address, so a copy of one would get the empty table.
  if (&c == &panels::warrior()) return warrior_colours();
  if (&c == &panels::empress()) return empress_colours();
  if (&c == &panels::noble()) return noble_colours();
  if (&c == &panels::science()) return science_colours();
  if (&c == &panels::cat()) return cat_colours();
  if (&c == &panels::assassin()) return assassin_colours();
  return none;
}

const std::vector<panels::SlotPath>* slots_for(const panels::Character& c, Layer layer, int code) {
  const CharacterColours& t = colours_of(c);
  for (const Cell& cell : layer == Layer::First ? t.first : t.second)
    if (cell.code == code) return &cell.slots;
  return nullptr;
}

}  // namespace colour
