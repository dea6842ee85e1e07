/*
 * Times CvnColorpicker alone, with no app booted: first building fifty with their colours and a
 * handler, then one random pick on a picker prepared before the timed loop. The handlers do
 * nothing or just count, so no cost of colouring a character is included.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "corvane/utils/cvn_colorpicker.h"
#include "runtime/doubles.h"

namespace {

// What start-up does for the hidden pickers: fifty pickers of 285 swatches, each bound to a handler.
void BM_BuildFiftyHiddenPickers(benchmark::State& state) {
  rt::ScriptedRandom random;
  auto handler = rt::make_handler("Skin1color", [](rt::Event&) {});
  for (auto _ : state) {
    std::vector<std::unique_ptr<corvane::utils::CvnColorpicker>> pickers;
    pickers.reserve(50);
    for (int i = 0; i < 50; ++i) {
      auto p = std::make_unique<corvane::utils::CvnColorpicker>(16, &random);
      p->AddColorsFromScheme("AllColors");
      p->AddButtonEventhandlers(handler);
      pickers.push_back(std::move(p));
    }
    benchmark::DoNotOptimize(pickers.data());
    state.PauseTiming();
    pickers.clear();  // tearing down is not part of start-up
    state.ResumeTiming();
  }
}
// Ten repetitions are run, and just their aggregates, such as mean and median, are reported.
BENCHMARK(BM_BuildFiftyHiddenPickers)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_RandomPickOnAHiddenPicker(benchmark::State& state) {
  rt::ScriptedRandom random;
  // Declared before the picker, whose handler holds a reference to it, so it outlives that
  // handler.
  int clicks = 0;
  corvane::utils::CvnColorpicker p(16, &random);
  p.AddColorsFromScheme("AllColors");
  p.AddButtonEventhandlers(rt::make_handler("Skin1color", [&](rt::Event&) { ++clicks; }));
  for (auto _ : state) p.SetRandomColor();
  benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_RandomPickOnAHiddenPicker);

}  // namespace
