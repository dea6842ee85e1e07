#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "artwork/artwork.h"

namespace art {

namespace {

// Far above what an artwork needs, and low enough that a damaged file can neither run the tree's
// recursive walks (drawing, hit tests) off the stack nor build a tree larger than the app itself
// (about 45 MB at 100,000 clips).
constexpr int kMaxNesting = 64;
constexpr uint64_t kMaxClips = 100000;
// Each clip keeps, for each child, on which of its frames the child is present: the tree's
// children times their parents' frames, a few bits each.
constexpr uint64_t kMaxChildFrames = 10000000;

// For each symbol, the symbols of the clips building it makes directly: a named instance once
// however many frames place it, an unnamed one per placement.
using Instances = std::vector<std::vector<size_t>>;

// One walk over "symbol places symbol", without recursion: how deep the file nests is its own
// choice. It finds a symbol that contains itself, and works out, bottom up and once per symbol,
// how deep its tree goes and how many clips it holds, before anything is built.
std::string check_trees(const rt::ArtworkDef& art, const Instances& instances, const std::string& file) {
  const size_t n = art.symbols.size();
  enum State : uint8_t { kUnseen, kOpen, kDone };
  std::vector<State> state(n, kUnseen);
  std::vector<int> depth(n, 0);
  std::vector<uint64_t> clips(n, 0), child_frames(n, 0);
  struct Step {
    size_t symbol, next_instance;
  };
  std::vector<Step> path;
  for (size_t start = 0; start < n; ++start) {
    if (state[start] != kUnseen) continue;
    state[start] = kOpen;
    path.push_back({start, 0});
    while (!path.empty()) {
      const size_t s = path.back().symbol;
      const auto& made = instances[s];
      if (path.back().next_instance < made.size()) {
        const size_t c = made[path.back().next_instance++];
        if (state[c] == kOpen) return file + ": " + art.symbols[s].name + " places " + art.symbols[c].name + ", which contains it";
        if (state[c] == kUnseen) {
          state[c] = kOpen;
          path.push_back({c, 0});
        }
        continue;
      }
      int d = 1;
      uint64_t count = 1;
      // Both sums saturate just past their limit, and every term is at most that: no overflow.
      uint64_t frames = std::min<uint64_t>(made.size() * art.symbols[s].frames.size(), kMaxChildFrames + 1);
      for (size_t c : made) {
        d = std::max(d, depth[c] + 1);
        count = std::min(count + clips[c], kMaxClips + 1);
        frames = std::min(frames + child_frames[c], kMaxChildFrames + 1);
      }
      const std::string& name = art.symbols[s].name;
      if (d > kMaxNesting) return file + ": symbol " + name + ": clips nested more than " + std::to_string(kMaxNesting) + " levels deep";
      if (count > kMaxClips) return file + ": symbol " + name + ": would build more than " + std::to_string(kMaxClips) + " clips";
      if (frames > kMaxChildFrames)
        return file + ": symbol " + name + ": its clips' children would span more than " + std::to_string(kMaxChildFrames) + " frames";
      depth[s] = d;
      clips[s] = count;
      child_frames[s] = frames;
      state[s] = kDone;
      path.pop_back();
    }
  }
  return {};
}

}  // namespace

std::string validate(const rt::ArtworkDef& art, const std::string& file) {
  std::set<std::string> names;
  for (const auto& s : art.symbols) {
    if (s.name.empty()) return file + ": a symbol has no name";
    if (!names.insert(s.name).second) return file + ": symbol " + s.name + " is defined twice";
  }
  if (!art.find(art.root)) return file + ": the root symbol '" + art.root + "' is not defined";
  Instances instances(art.symbols.size());
  for (const auto& s : art.symbols) {
    std::string w = file + ": symbol " + s.name;
    if (s.frames.empty()) return w + ": has no frames";
    if (s.kind == rt::SymbolDef::Kind::Button) {
      if (s.frames.size() != 4) return w + ": a button needs four states (up, over, down, hit)";
      // One that draws in no state is a hit area alone, as an overlay's backdrop is.
      if (s.frames[0].shapes.empty() && s.frames[3].shapes.empty()) return w + ": a button draws nothing and takes no taps";
      for (const auto& f : s.frames)
        if (!f.items.empty()) return w + ": a button state holds only shapes";
    }
    auto& made = instances[static_cast<size_t>(&s - art.symbols.data())];
    std::map<std::string, std::string> symbol_of;
    for (size_t fi = 0; fi < s.frames.size(); ++fi) {
      std::set<std::string> in_frame;
      for (size_t ii = 0; ii < s.frames[fi].items.size(); ++ii) {
        const auto& it = s.frames[fi].items[ii];
        std::string at = w + " frame " + std::to_string(fi + 1) + " item " + std::to_string(ii + 1);
        const rt::SymbolDef* placed = art.find(it.symbol);
        if (!placed) return at + ": unknown symbol '" + it.symbol + "'";
        if (it.sx == 0 || it.sy == 0) return at + ": a scale of 0";
        const size_t placed_index = static_cast<size_t>(placed - art.symbols.data());
        if (it.name.empty()) {
          made.push_back(placed_index);
          continue;
        }
        if (it.name.find('.') != std::string::npos || it.name[0] == '#') return at + ": bad instance name '" + it.name + "'";
        if (!in_frame.insert(it.name).second) return at + ": duplicate instance name '" + it.name + "'";
        auto [pos, fresh] = symbol_of.emplace(it.name, it.symbol);
        if (!fresh && pos->second != it.symbol)
          return at + ": instance name '" + it.name + "' is used for two symbols (" + pos->second + ", " + it.symbol + ")";
        if (fresh) made.push_back(placed_index);
      }
    }
  }
  return check_trees(art, instances, file);
}

}  // namespace art
