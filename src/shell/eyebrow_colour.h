#pragma once
#include "runtime/colour_transform.h"

namespace shell {

// Multipliers 1, red, green and blue offsets -245, alpha offset 0: the eyebrows' colour before
// anything colours them. Start-up gives it to every eyebrow slot; the clear action gives it back.
inline constexpr rt::ColourTransform kDefaultEyebrowColour{1, 1, 1, 1, -245, -245, -245, 0};

}  // namespace shell
