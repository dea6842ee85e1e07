#pragma once
#include <string_view>
#include <vector>

#include "panels/common/table.h"

// What a swatch colours: per character, the slots of each colour target code on each colour
// layer. Each character's rows live in its own folder (panels/<character>/colours.cpp).
namespace colour {

enum class Layer { First, Second };

// One cell: every slot here takes the same colour when the code is selected.
struct Cell {
  int code;
  std::vector<panels::SlotPath> slots;  // below the rig; a group clip's children go through it
};

struct CharacterColours {
  std::vector<Cell> first;   // left palette grids
  std::vector<Cell> second;  // right palette grids
};

const CharacterColours& warrior_colours();
const CharacterColours& empress_colours();
const CharacterColours& noble_colours();
const CharacterColours& science_colours();
const CharacterColours& cat_colours();
const CharacterColours& assassin_colours();

const CharacterColours& colours_of(const panels::Character& c);
// The slots that a code colours on a layer of a character; nullptr where it has no row.
const std::vector<panels::SlotPath>* slots_for(const panels::Character& c, Layer layer, int code);

}  // namespace colour
