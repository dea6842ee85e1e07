#pragma once
#include <array>

#include "panels/common/table.h"

namespace panels {

const Character& warrior();
const Character& empress();
const Character& noble();
const Character& science();
const Character& cat();
const Character& assassin();

// In the order of the visible-character test: Warrior, Empress, Noble, Science, Cat, Assassin.
const std::array<const Character*, 6>& characters();

}  // namespace panels
