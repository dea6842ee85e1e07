#include "kit.h"
#include "panels/characters.h"

namespace artgen {

// The root clip's members, bottom to top: the rigs, the editing screen's bars and panels,
// the title screen over them, and the overlays over everything.
void build_root(Art& art) {
  SymbolDef& root = art.clip("Root", 1);
  auto& items = root.frames[0].items;
  for (const auto* c : panels::characters()) items.push_back(place(std::string(c->rig), std::string(c->rig) + "_rig"));
  for (const char* bar : {"Panels2", "Panels2color", "Panels1", "Panels1landscape", "Panels3", "Panels3landscape"})
    items.push_back(place(bar, bar));
  for (const char* t : {"titleBG", "titletext", "Playgame1", "Playgame2", "Playgame3", "Playgame4", "Playgame5", "Playgame6",
                        "Linkbutton2", "privacyPolicyInGame_Btn"})
    items.push_back(title_placement(t));
  items.push_back(title_placement("Settingboxes"));
}

}  // namespace artgen
