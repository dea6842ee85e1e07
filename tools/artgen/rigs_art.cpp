#include "kit.h"
#include "panels/characters.h"

namespace artgen {

void build_rigs(Art& art) {
  for (const auto* c : panels::characters()) {
    SymbolDef& rig = art.clip(std::string(c->rig) + "_rig", 1);
    rig.frames[0].shapes = {rect(0, 0, 600, 900, fill_only(kWhite))};
    for (const auto& slot : *c->slots) {
      std::string path(slot.path);
      std::string name = path.substr(path.rfind('.') == std::string::npos ? 0 : path.rfind('.') + 1);
      SymbolDef& s = art.clip(std::string(c->word) + "_" + name, std::max(slot.frames, 1));
      for (size_t f = 0; f < s.frames.size(); ++f)
        if (slot.meaning != panels::Frames::Absent || f > 0)
          s.frames[f].shapes = {text(name + " " + std::to_string(f + 1), 300, 40 + 20 * (&slot - c->slots->data()), 16)};
      if (path.find('.') == std::string::npos) {
        rig.frames[0].items.push_back(place(name, s.name));
      } else {
        // A slot inside a group clip: the group's symbol holds it.
        std::string group = path.substr(0, path.rfind('.'));
        group = group.substr(group.rfind('.') == std::string::npos ? 0 : group.rfind('.') + 1);
        art.get(std::string(c->word) + "_" + group).frames[0].items.push_back(place(name, s.name));
      }
    }
  }
}

}  // namespace artgen
