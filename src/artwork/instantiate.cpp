#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "artwork/artwork.h"

namespace art {

namespace {

// A clip made but not yet given the children its symbol places.
using Unfilled = std::vector<std::pair<rt::Clip*, const rt::SymbolDef*>>;

// A child of the clip being built: what first placed it, and on which of the clip's frames it is.
struct Child {
  const rt::Placement* placement;
  const rt::SymbolDef* symbol;
  std::vector<bool> on;
};

// Children a frame brings in, each with how many of the children placed before that frame stand
// below it, in the frame's order (so that count never falls).
using Newcomers = std::vector<std::pair<size_t, size_t>>;

// Puts a frame's newcomers into the stacking order. Only what stands above the lowest of them
// moves, so a frame that adds on top costs only its newcomers, and at worst a frame costs its
// clip's children, which the children's lists of frames cost anyway.
void stack(std::vector<size_t>& order, std::vector<size_t>& place, const Newcomers& newcomers) {
  if (newcomers.empty()) return;
  const size_t from = newcomers.front().first;
  const std::vector<size_t> above(order.begin() + static_cast<std::ptrdiff_t>(from), order.end());
  order.resize(from);
  auto next = newcomers.begin();
  for (size_t i = 0; i <= above.size(); ++i) {
    for (; next != newcomers.end() && next->first == from + i; ++next) order.push_back(next->second);
    if (i < above.size()) order.push_back(above[i]);
  }
  for (size_t i = from; i < order.size(); ++i) place[order[i]] = i;
}

// Gives `clip` the children of its symbol, each still empty: they go on `unfilled`. A newcomer
// stands just above the highest item its frame has placed before it. The whole order is worked out
// before any child is made, so no child has to look for its place among its siblings.
void place_children(const rt::ArtworkDef& art, rt::Clip& clip, const rt::SymbolDef& symbol, Unfilled& unfilled) {
  constexpr size_t kNew = SIZE_MAX;  // the place of a child its own frame brought in
  const size_t frames = symbol.frames.size();
  std::vector<Child> children;
  std::vector<size_t> order, place;  // children bottom to top; each child's index in `order`
  std::unordered_map<std::string_view, size_t> named;
  Newcomers newcomers;
  for (size_t fi = 0; fi < frames; ++fi) {
    size_t below = 0;  // children placed before this frame that stand below its highest item so far
    newcomers.clear();
    for (const auto& p : symbol.frames[fi].items) {
      size_t c;
      if (auto it = p.name.empty() ? named.end() : named.find(p.name); it != named.end()) {
        c = it->second;
        if (place[c] != kNew && place[c] >= below) below = place[c] + 1;
      } else {
        const rt::SymbolDef* def = art.find(p.symbol);
        if (!def) continue;  // validate() reports it; a built tree never sees one
        c = children.size();
        children.push_back({&p, def, std::vector<bool>(frames, false)});
        place.push_back(kNew);
        newcomers.emplace_back(below, c);
        if (!p.name.empty()) named.emplace(p.name, c);
      }
      children[c].on[fi] = true;
    }
    stack(order, place, newcomers);
  }
  for (size_t c : order) {
    const rt::Placement& p = *children[c].placement;
    auto made = std::make_unique<rt::Clip>(p.name, children[c].symbol);
    made->set_x(p.x);
    made->set_y(p.y);
    made->set_scale_x(p.sx);
    made->set_scale_y(p.sy);
    made->set_alpha(p.alpha);
    made->set_visible(p.visible);
    rt::Clip& child = clip.add_child(std::move(made));
    std::vector<bool>& on = children[c].on;
    const bool everywhere = std::all_of(on.begin(), on.end(), [](bool b) { return b; });
    clip.set_presence(&child, everywhere ? std::vector<bool>{} : std::move(on));
    unfilled.emplace_back(&child, children[c].symbol);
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
