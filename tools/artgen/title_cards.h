#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kit.h"

namespace artgen {

// A colour part way from `from` to `to`, opaque. The title uses only opaque colours: a
// translucent fill over an edge rounds differently when a redraw is clipped to a changed region.
uint32_t blend(uint32_t from, uint32_t to, double t);

// The title card of the character named by its word, w x h, its origin at the top left: a
// portrait of the character in its own colours over its name.
std::vector<Shape> title_card(const std::string& word, double w, double h);
// The same card under the pointer.
std::vector<Shape> hovered_card(std::vector<Shape> card, double w, double h);

}  // namespace artgen
