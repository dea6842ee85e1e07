#include <benchmark/benchmark.h>

#include "drive/harness.h"

namespace {

// Start-up: the tree built from the loaded artwork, every subsystem installed, the root shown
// (its start-up script included), and the first layout pass.
void BM_StartUpToFirstLayout(benchmark::State& state) {
  if (!drive::Harness::artwork(drive::Harness::default_artwork_path()).ok()) {
    state.SkipWithError("no artwork");
    return;
  }
  for (auto _ : state) {
    auto h = drive::Harness::create();
    if (!h.ok()) {
      state.SkipWithError(h.error.c_str());
      return;
    }
    (*h.value)->advance(200);
    benchmark::DoNotOptimize(h.value->get());
    state.PauseTiming();
    h.value.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstLayout)->Unit(benchmark::kMillisecond);

// A character choice after Home, alternating two characters so the colour panel's target page
// is entered anew each time.
void BM_CharacterChoice(benchmark::State& state) {
  auto made = drive::Harness::create();
  if (!made.ok()) {
    state.SkipWithError(made.error.c_str());
    return;
  }
  drive::Harness& h = **made.value;
  h.advance(200);
  const char* buttons[] = {"Playgame1", "Playgame5"};
  int i = 0;
  for (auto _ : state) {
    h.click(buttons[i++ % 2]);
    state.PauseTiming();
    h.click("Settingboxes.Settingbox.Homebutton");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CharacterChoice)->Unit(benchmark::kMicrosecond);

}  // namespace
