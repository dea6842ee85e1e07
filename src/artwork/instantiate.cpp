#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "artwork/artwork.h"

namespace art {

namespace {

// A clip made but not yet given the children its symbol places.
using Unfilled = std::vector<std::pair<rt::Clip*, const rt::SymbolDef*>>;

// Gives `clip` the children of its symbol, each still empty: they go on `unfilled`.
void place_children(const rt::ArtworkDef& art, rt::Clip& clip, const rt::SymbolDef& symbol, Unfilled& unfilled) {
  const size_t frames = symbol.frames.size();
  std::map<std::string, rt::Clip*> named;
  std::map<rt::Clip*, std::vector<bool>> presence;
  for (size_t fi = 0; fi < frames; ++fi) {
    int last = -1;  // where this frame's previous item stands, so a newcomer goes above it
    for (const auto& p : symbol.frames[fi].items) {
      rt::Clip* child = nullptr;
      if (!p.name.empty()) {
        if (auto it = named.find(p.name); it != named.end()) child = it->second;
      }
      if (!child) {
        const rt::SymbolDef* def = art.find(p.symbol);
        if (!def) continue;  // validate() reports it; a built tree never sees one
        auto made = std::make_unique<rt::Clip>(p.name, def);
        made->set_x(p.x);
        made->set_y(p.y);
        made->set_scale_x(p.sx);
        made->set_scale_y(p.sy);
        made->set_alpha(p.alpha);
        made->set_visible(p.visible);
        child = &clip.add_child_at(static_cast<size_t>(last + 1), std::move(made));
        if (!p.name.empty()) named[p.name] = child;
        presence[child].assign(frames, false);
        unfilled.emplace_back(child, def);
      }
      presence[child][fi] = true;
      last = std::max(last, clip.depth_of(child));
    }
  }
  for (auto& [child, on] : presence) {
    bool everywhere = std::all_of(on.begin(), on.end(), [](bool b) { return b; });
    clip.set_presence(child, everywhere ? std::vector<bool>{} : std::move(on));
  }
}

}  // namespace

std::unique_ptr<rt::Clip> instantiate(const rt::ArtworkDef& art, const rt::SymbolDef& symbol, const std::string& name) {
  auto clip = std::make_unique<rt::Clip>(name, &symbol);
  // Filled from a list, not by recursion, so however deep a file nests, the stack does not grow.
  Unfilled unfilled{{clip.get(), &symbol}};
  while (!unfilled.empty()) {
    auto [at, def] = unfilled.back();
    unfilled.pop_back();
    if (def->kind != rt::SymbolDef::Kind::Button) place_children(art, *at, *def, unfilled);
  }
  return clip;
}

std::unique_ptr<rt::Clip> instantiate_root(const rt::ArtworkDef& art) {
  const rt::SymbolDef* root = art.find(art.root);
  return root ? instantiate(art, *root, "root") : nullptr;
}

}  // namespace art
