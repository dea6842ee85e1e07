#include <map>
#include <set>

#include "artwork/artwork.h"

namespace art {

namespace {

// Depth-first walk over "symbol places symbol", to find a symbol that contains itself.
bool has_cycle(const rt::ArtworkDef& art, const rt::SymbolDef& s, std::map<const rt::SymbolDef*, int>& state,
               std::string& where) {
  state[&s] = 1;
  for (const auto& f : s.frames)
    for (const auto& it : f.items) {
      const rt::SymbolDef* c = art.find(it.symbol);
      if (!c) continue;
      int st = state[c];
      if (st == 1) {
        where = s.name + " places " + c->name + ", which contains it";
        return true;
      }
      if (st == 0 && has_cycle(art, *c, state, where)) return true;
    }
  state[&s] = 2;
  return false;
}

}  // namespace

std::string validate(const rt::ArtworkDef& art, const std::string& file) {
  std::set<std::string> names;
  for (const auto& s : art.symbols) {
    if (s.name.empty()) return file + ": a symbol has no name";
    if (!names.insert(s.name).second) return file + ": symbol " + s.name + " is defined twice";
  }
  if (!art.find(art.root)) return file + ": the root symbol '" + art.root + "' is not defined";
  for (const auto& s : art.symbols) {
    std::string w = file + ": symbol " + s.name;
    if (s.frames.empty()) return w + ": has no frames";
    if (s.kind == rt::SymbolDef::Kind::Button) {
      if (s.frames.size() != 4) return w + ": a button needs four states (up, over, down, hit)";
      if (s.frames[0].shapes.empty()) return w + ": a button's up state draws nothing";
      for (const auto& f : s.frames)
        if (!f.items.empty()) return w + ": a button state holds only shapes";
    }
    std::map<std::string, std::string> symbol_of;
    for (size_t fi = 0; fi < s.frames.size(); ++fi) {
      std::set<std::string> in_frame;
      for (size_t ii = 0; ii < s.frames[fi].items.size(); ++ii) {
        const auto& it = s.frames[fi].items[ii];
        std::string at = w + " frame " + std::to_string(fi + 1) + " item " + std::to_string(ii + 1);
        if (!art.find(it.symbol)) return at + ": unknown symbol '" + it.symbol + "'";
        if (it.sx == 0 || it.sy == 0) return at + ": a scale of 0";
        if (it.name.empty()) continue;
        if (it.name.find('.') != std::string::npos || it.name[0] == '#') return at + ": bad instance name '" + it.name + "'";
        if (!in_frame.insert(it.name).second) return at + ": duplicate instance name '" + it.name + "'";
        auto [pos, fresh] = symbol_of.emplace(it.name, it.symbol);
        if (!fresh && pos->second != it.symbol)
          return at + ": instance name '" + it.name + "' is used for two symbols (" + pos->second + ", " + it.symbol + ")";
      }
    }
  }
  std::map<const rt::SymbolDef*, int> state;
  std::string where;
  for (const auto& s : art.symbols)
    if (state[&s] == 0 && has_cycle(art, s, state, where)) return file + ": " + where;
  return {};
}

}  // namespace art
