#pragma once
#include "kit.h"

namespace artgen {

// Puts a backdrop under an overlay box drawn so far: the window behind it dimmed, and every tap
// outside the box's face taken by a button that has no looks and no handler, so nothing
// beneath a shown box reacts. The box measures as before.
void add_backdrop(Art& art, SymbolDef& box);

}  // namespace artgen
