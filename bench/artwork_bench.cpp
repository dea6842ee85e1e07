// Building the display tree of artworks shaped to stress it.
#include <benchmark/benchmark.h>

#include "artwork/artwork.h"

namespace {

// One symbol of N named children, each placed on its first frame and again, in reverse order,
// on its second: time that grows faster than N means each child looks for its place.
void BM_BuildWideSymbol(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  rt::SymbolDef wide{rt::SymbolDef::Kind::Clip, "Wide", false, std::vector<rt::FrameDef>(2)};
  for (size_t i = 0; i < n; ++i) {
    wide.frames[0].items.push_back({"C" + std::to_string(i), "Leaf"});
    wide.frames[1].items.push_back({"C" + std::to_string(n - 1 - i), "Leaf"});
  }
  rt::ArtworkDef art;
  art.symbols = {{rt::SymbolDef::Kind::Clip, "Leaf", false, std::vector<rt::FrameDef>(1)}, std::move(wide)};
  art.root = "Wide";
  art.index();
  for (auto _ : state) {
    auto root = art::instantiate_root(art);
    benchmark::DoNotOptimize(root.get());
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildWideSymbol)->Arg(22500)->Arg(90000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
