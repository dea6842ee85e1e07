#include <cctype>
#include <string>
#include <utility>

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

// Where a slot lies in the stacking order (the slot list runs bottom to top, a group's children
// right after the group): the first slot that fits, or -1.
template <class Fits>
int stacked_at(const panels::Character& c, Fits fits) {
  int i = 0;
  for (const auto& s : *c.slots) {
    if (fits(s)) return i;
    ++i;
  }
  return -1;
}

int first_layer_at(const panels::Character& c, std::string_view part) {
  return stacked_at(c, [&](const panels::Slot& s) { return s.layer == 1 && s.part == part; });
}

// Whether the first layer of one part lies below the first layer of another.
bool below(const panels::Character& c, std::string_view lower, std::string_view upper) {
  const int lower_at = first_layer_at(c, lower), upper_at = first_layer_at(c, upper);
  return lower_at >= 0 && upper_at > lower_at;
}

// Whether the first layer of the character's gloves lies below its skin.
bool gloves_below_skin(const panels::Character& c, const CharacterStyle& style) {
  for (const BonusGroup& g : style.bonus) {
    if (g.kind != Bonus::Gloves) continue;
    const std::string name = std::string(c.word) + std::string(g.stem) + std::to_string(g.first);
    const int gloves_at = stacked_at(c, [&](const panels::Slot& s) { return leaf(s.path) == name; });
    const int skin_at = first_layer_at(c, "skin");
    return gloves_at >= 0 && skin_at > gloves_at;
  }
  return false;
}

// A slot's name without the character word, split into its stem and trailing number:
// "CatArmright3" -> ("Armright", 3), "WarriorNose" -> ("Nose", 1).
std::pair<std::string, int> stem_and_number(const panels::Character& c, std::string_view path) {
  std::string name = leaf(path);
  if (name.rfind(c.word, 0) == 0) name = name.substr(c.word.size());
  size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  int number = digits < name.size() ? std::stoi(name.substr(digits)) : 1;
  return {name.substr(0, digits), number};
}

bool separate_items(std::string_view part) {
  return part == "extra" || part == "overlay" || part == "tattoo" || part == "piercing";
}

// Which layer of its part a slot draws, which item of a family of separate items it is, and
// its bonus group: all read from the slot's name, whose number counts the layers (or items).
SlotArt slot_art(const panels::Character& c, const CharacterStyle& style, const panels::Slot& slot) {
  auto [stem, number] = stem_and_number(c, slot.path);
  SlotArt a{slot.part, number, 1, 1, 1, false, nullptr};
  std::string lower = stem;
  for (auto& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  a.right = lower.find("right") != std::string::npos;
  if (separate_items(slot.part)) {
    a.item = number;
    a.layer = 1;
  } else if (slot.part == "bonus") {
    for (size_t g = 0; g < style.bonus.size(); ++g) {
      const BonusGroup& bg = style.bonus[g];
      if (bg.stem == stem && number >= bg.first && number <= bg.last) {
        a.group = &bg;
        a.item = int(g) + 1;
        a.layer = number - bg.first + 1;
      }
    }
    if (!a.group) a.item = number;  // a group the style row does not list: drawn as a badge
  }
  return a;
}

}  // namespace

void build_rig(Art& art, const panels::Character& c) {
  const CharacterStyle& style = style_of(c.word);
  const RigInfo info{style,
                     body_of(style),
                     has_part(c, "arm"),
                     has_part(c, "leg"),
                     below(c, "hairfront", "hairfull"),
                     gloves_below_skin(c, style)};

  // The never-framed rectangle that fixes the rig's size whatever its slots show.
  SymbolDef& rig = art.clip(std::string(c.rig) + "_rig", 1);
  rig.frames[0].shapes = {rect(0, 0, kRigW, kRigH, fill_only(kWhite))};

  for (const auto& slot : *c.slots) {
    const int frames = std::max(slot.frames, 1);
    SymbolDef& sym = art.clip(symbol_name(c, slot.path), frames);
    SlotArt a = slot_art(c, style, slot);
    if (slot.part == "partner") {
      // Most depth partners only hold a place in the stacking order; some draw a piece of their own.
      auto [stem, number] = stem_and_number(c, slot.path);
      for (const PartnerArt& p : style.partners)
        if (p.stem == stem && p.number == number) {
          Shapes shapes = draw_partner(info, p.kind);
          finish_shapes(shapes);
          sym.frames[0].shapes = std::move(shapes);
        }
    } else {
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
