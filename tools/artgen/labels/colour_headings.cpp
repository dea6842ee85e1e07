#include <array>

#include "labels.h"

namespace labels {

std::string_view colour_heading(int target_page) {
  // Where a page stands for one part on some characters and another on the rest, its heading
  // names what is true of both (the category tabs' words), never a part some of them lack
  // there: the target buttons under it name the parts.
  static constexpr std::array<std::string_view, 14> kHeadings = {
      "Face and body",   // skin, with the mouth or the arms and legs
      "Eyebrows and eyes",
      "Mouth",
      "Front hair",
      "Back hair",
      "Strands and tails",
      "Clothes or hair",    // the top, or the full hair
      "Clothes",            // bottoms, or the top
      "More clothes",       // the coat, or bottoms
      "Clothes and shoes",  // shoes, or the coat
      "Bonus items",
      "Effect and background colour",
      "Scene or clothes",   // the scenery, or shoes
      "More bonus items",
  };
  if (target_page < 1 || target_page > static_cast<int>(kHeadings.size())) return {};
  return kHeadings[static_cast<size_t>(target_page - 1)];
}

}  // namespace labels
