#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace corvane::utils {

// One default entry of the shared scheme table: a name and its colours, 0xRRGGBB, in order.
struct ColourSchemeRow {
  std::string_view name;
  std::span<const uint32_t> colours;
};

// The fifteen lists that every picker construction stores again: the fourteen palettes
// "Color1" to "Color14" and "AllColors", the list every random colour comes from.
std::span<const ColourSchemeRow> default_colour_schemes();

}  // namespace corvane::utils
