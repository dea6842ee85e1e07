#include <benchmark/benchmark.h>

#include "drive/harness.h"

namespace {

std::unique_ptr<drive::Harness> boot() {
  auto made = drive::Harness::create();  // 1080 by 1920
  if (!made.ok()) return nullptr;
  return std::move(*made.value);
}

// The app's whole start-up, the fifty hidden pickers included (the artwork file is read once
// per process, before the first iteration).
void BM_StartUp(benchmark::State& state) {
  boot();
  for (auto _ : state) {
    auto h = boot();
    benchmark::DoNotOptimize(h.get());
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// One whole-character action on the Cat, the character with the most slots, asked no more.
void run_action(benchmark::State& state, const char* flag, const char* button) {
  auto h = boot();
  for (const char* other : {"WarriorCharacter", "EmpressCharacter", "NobleCharacter", "ScienceCharacter",
                            "AssassinCharacter"})
    h->find(other)->set_visible(false);
  h->root().members().set(flag, 2.0);
  for (auto _ : state) h->click(button);
}
void BM_RandomItems(benchmark::State& state) { run_action(state, "shownomore2", "Panels3.Randomitembutton"); }
void BM_RandomColours(benchmark::State& state) { run_action(state, "shownomore3", "Panels3.Randomcolorbutton"); }
void BM_Clear(benchmark::State& state) { run_action(state, "shownomore1", "Panels3.Clearbutton"); }
BENCHMARK(BM_RandomItems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomColours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Clear)->Unit(benchmark::kMicrosecond);

}  // namespace
