// The layout pass on a resize, and one picture save, on the whole app with its real artwork.
#include <benchmark/benchmark.h>

#include "drive/harness.h"
#include "panels/characters.h"
#include "shell/layout.h"
#include "shell/startup_hooks.h"

namespace {

std::unique_ptr<drive::Harness> booted(int w, int h) {
  drive::Options options;
  options.width = w;
  options.height = h;
  auto made = drive::Harness::create(options);
  if (!made.ok()) return nullptr;
  auto harness = std::move(*made.value);
  app::AppContext& ctx = harness->app().context();
  // A layout timer already in the context is kept, so a second one is not started.
  if (!shell::layout_timer(ctx)) shell::start_layout(ctx);
  harness->advance(200);
  return harness;
}

void BM_LayoutPass(benchmark::State& state) {
  auto h = booted(1080, 1920);
  if (!h) return state.SkipWithError("no app");
  // Matches the boot size, so the first iteration flips to 1920 by 1080 and each resize really
  // changes the size.
  bool tall = true;
  for (auto _ : state) {
    tall = !tall;
    h->resize(tall ? 1080 : 1920, tall ? 1920 : 1080);
  }
}
BENCHMARK(BM_LayoutPass);

void BM_SavePicture(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), hh = static_cast<int>(state.range(1));
  auto h = booted(w, hh);
  if (!h) return state.SkipWithError("no app");
  h->find("titleBG")->set_visible(false);
  // 1920 by 1080 counts as wide, its limit being about 1557; 1080 by 1920 does not, its limit
  // being about 2768. Each size thus clicks the button of its own toolbar.
  const bool wide = w > 1.441441441441441 * hh;
  rt::Clip* button = h->find(wide ? "Panels3landscape.Savepicbuttonlandscape" : "Panels3.Savepicbutton");
  for (auto _ : state) {
    rt::dispatch_click(*button);
    h->advance(0);
    // Emptied each time so that saved pictures do not pile up in memory over the run.
    h->photos.pictures.clear();
  }
}
BENCHMARK(BM_SavePicture)->Args({1080, 1920})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
