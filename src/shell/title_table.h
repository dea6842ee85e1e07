#pragma once
#include <array>
#include <string_view>

// What differs between the six character buttons of the title screen.
namespace shell {

struct CharacterChoice {
  std::string_view button;   // on the root clip
  std::string_view handler;
  std::string_view panel;    // the items panel inside Panels2
  std::string_view rig;      // on the root clip
  int first_target, second_target;  // the colour panel's target pages, in this order
  double tab2_alpha;         // category tab 2 in both tab bars
};

// In the order of the visible-character test, which is also the order of showing and hiding.
inline constexpr std::array<CharacterChoice, 6> kCharacterChoices = {{
    {"Playgame1", "Playgame1Click", "Warriorpanels2", "WarriorCharacter", 2, 1, 1},
    {"Playgame2", "Playgame2Click", "Empresspanels2", "EmpressCharacter", 2, 1, 1},
    {"Playgame3", "Playgame3Click", "Noblepanels2", "NobleCharacter", 2, 1, 1},
    {"Playgame4", "Playgame4Click", "Sciencepanels2", "ScienceCharacter", 2, 1, 1},
    {"Playgame5", "Playgame5Click", "Catpanels2", "CatCharacter", 1, 4, 0.5},
    {"Playgame6", "Playgame6Click", "Assassinpanels2", "AssassinCharacter", 2, 1, 1},
}};

}  // namespace shell
