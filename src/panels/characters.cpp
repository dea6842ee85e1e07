/*
 * Hands out one shared array of the six characters, built on first call.
 */
#include "panels/characters.h"

namespace panels {

const std::array<const Character*, 6>& characters() {
  static const std::array<const Character*, 6> all = {&warrior(), &empress(), &noble(), &science(), &cat(), &assassin()};
  return all;
}

}  // namespace panels
