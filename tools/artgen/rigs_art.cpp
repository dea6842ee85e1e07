#include <map>
#include <string>

#include "kit.h"
#include "panels/characters.h"
#include "rig/draw.h"

namespace artgen {

namespace rig {

namespace {

std::string leaf(std::string_view path) {
  auto dot = path.rfind('.');
  return std::string(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

std::string symbol_name(const panels::Character& c, std::string_view path) { return std::string(c.word) + "_" + leaf(path); }

bool has_part(const panels::Character& c, std::string_view part) {
  for (const auto& s : *c.slots)
    if (s.part == part) return true;
  return false;
}

bool separate_items(std::string_view part) {
  return part == "extra" || part == "overlay" || part == "tattoo" || part == "piercing";
}

// Which item a slot is and which layer of it. Families of separate items may number their
// slots by layer (1, 2, 3...) or give each the first layer; either way each is an item of its
// own. Bonus groups number their layers within the group, or count the slots on through all
// the groups two layers a group.
SlotArt slot_art(const panels::Slot& slot, int ordinal, bool bonus_counted_on) {
  SlotArt a{slot.part, std::max(slot.layer, 1), 1, 1, ordinal, false};
  if (separate_items(slot.part)) {
    a.item = ordinal + a.layer - 1;
    a.layer = 1;
  } else if (slot.part == "bonus" && bonus_counted_on) {
    a.item = (a.layer + 1) / 2;
    a.layer = (a.layer - 1) % 2 + 1;
  }
  return a;
}

bool names_right_side(std::string_view path) {
  std::string l = leaf(path);
  for (auto& ch : l) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return l.find("right") != std::string::npos;
}

}  // namespace

void build_rig(Art& art, const panels::Character& c) {
  const CharacterStyle& style = style_of(c.word);
  const RigInfo info{style, body_of(style), has_part(c, "arm"), has_part(c, "leg")};

  // The never-framed rectangle that fixes the rig's size whatever its slots show.
  SymbolDef& rig = art.clip(std::string(c.rig) + "_rig", 1);
  rig.frames[0].shapes = {rect(0, 0, kRigW, kRigH, fill_only(kWhite))};

  // Separate items of one family (extras, tattoos, bonus groups) are told apart by their
  // order among the slots of the same family and layer.
  std::map<std::pair<std::string_view, int>, int> seen;
  bool bonus_counted_on = false;  // no group has more than four layers
  for (const auto& s : *c.slots) bonus_counted_on |= s.part == "bonus" && s.layer > 4;
  for (const auto& slot : *c.slots) {
    const int frames = std::max(slot.frames, 1);
    SymbolDef& sym = art.clip(symbol_name(c, slot.path), frames);
    SlotArt a = slot_art(slot, ++seen[{slot.part, slot.layer}], bonus_counted_on);
    a.right = names_right_side(slot.path);
    if (slot.part != "partner") {  // depth partners only hold a place in the stacking order
      const Drawer draw = drawer_for(slot.part);
      const bool first_empty = slot.meaning == panels::Frames::Absent || slot.meaning == panels::Frames::OnOff;
      a.variants = slot.meaning == panels::Frames::Never ? 1 : first_empty ? std::max(frames - 1, 1) : frames;
      for (int f = 1; f <= frames; ++f) {
        if (first_empty && f == 1) continue;
        a.variant = slot.meaning == panels::Frames::Never ? 1 : first_empty ? f - 1 : f;
        Shapes shapes = draw(info, a);
        finish_shapes(shapes);
        sym.frames[size_t(f - 1)].shapes = std::move(shapes);
      }
    }
    const std::string path(slot.path);
    if (path.find('.') == std::string::npos) {
      rig.frames[0].items.push_back(place(leaf(path), sym.name));
    } else {
      // A slot inside a group clip: the group's symbol holds it.
      std::string group = path.substr(0, path.rfind('.'));
      art.get(symbol_name(c, group)).frames[0].items.push_back(place(leaf(path), sym.name));
    }
  }
}

}  // namespace rig

void build_rigs(Art& art) {
  for (const auto* c : panels::characters()) rig::build_rig(art, *c);
}

}  // namespace artgen
