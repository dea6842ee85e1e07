#include <array>

#include "labels.h"

namespace labels {

std::string_view colour_heading(int target_page) {
  // Where a page stands for different parts, the Warrior's, the Empress's and the Noble's
  // part comes first, then that of the Science character, the Cat and the Assassin.
  static constexpr std::array<std::string_view, 14> kHeadings = {
      "Face and body",   // skin, with the mouth or the arms and legs
      "Eyebrows and eyes",
      "Mouth",
      "Front hair",
      "Back hair",
      "Strands and tails",
      "Top / full hair",
      "Bottoms / top",
      "Coat / bottoms",
      "Shoes / coat",
      "Bonus items",
      "Effect and background colour",
      "Scenery / shoes",
      "More bonus items",
  };
  if (target_page < 1 || target_page > static_cast<int>(kHeadings.size())) return {};
  return kHeadings[static_cast<size_t>(target_page - 1)];
}

}  // namespace labels
