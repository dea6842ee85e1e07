// Start-up, drawing and picture saving, on the artwork this build makes.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <filesystem>

#include "app/app.h"
#include "desktop/photo_folder.h"
#include "drive/harness.h"
#include "render/renderer.h"
#include "render/screen.h"

namespace {

// The artwork read from its file, the app booted on it, and time run to the first layout pass.
void BM_StartUpFromTheArtworkFile(benchmark::State& state) {
  const std::string path = drive::Harness::default_artwork_path();
  for (auto _ : state) {
    auto loaded = art::load_file(path);
    if (!loaded.ok()) {
      state.SkipWithError(loaded.error.c_str());
      return;
    }
    auto def = std::make_shared<const rt::ArtworkDef>(std::move(*loaded.value));
    rt::RecordingSound sound;
    rt::MemoryStore store;
    rt::RecordingPhotos photos;
    render::CairoCapture capture;
    rt::EventQueue queue;
    rt::ScriptedPermission permission(queue);
    rt::RecordingBrowser browser;
    rt::RecordingLog log;
    rt::ScriptedAds ads(queue, true);
    rt::ScriptedRandom random(1);
    rt::RecordingControl control;
    rt::Services sv{&sound, &store, &photos, &capture, &permission, &browser, &log, &ads, &random, &control, &queue};
    auto app = app::App::boot(def, sv, 1080, 1920);
    if (!app.ok()) {
      state.SkipWithError(app.error.c_str());
      return;
    }
    (*app.value)->stage().advance(200);
    benchmark::DoNotOptimize(app);
  }
}
BENCHMARK(BM_StartUpFromTheArtworkFile)->Unit(benchmark::kMillisecond);

// The app at a window size, past its first layout pass with the first character chosen.
std::unique_ptr<drive::Harness> editing(int w, int h) {
  auto made = drive::Harness::create({.width = w, .height = h});
  if (!made.ok()) return nullptr;
  auto harness = std::move(*made.value);
  harness->advance(200);
  harness->tap("Playgame1");
  harness->advance(200);
  return harness;
}

void BM_FullRedraw(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto harness = editing(w, h);
  if (!harness) return state.SkipWithError("no app");
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  render::ScreenPainter painter;
  for (auto _ : state) {
    painter.invalidate();
    benchmark::DoNotOptimize(painter.paint(screen, harness->root()).size());
  }
  cairo_surface_destroy(screen);
}
BENCHMARK(BM_FullRedraw)->Args({1920, 1080})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// One part slot of the shown rig changes frame; the screen catches up. A small part, a
// middling one and one as large as the rig.
void BM_RedrawAfterOneSlotChanged(benchmark::State& state, const char* slot_path) {
  auto harness = editing(1920, 1080);
  if (!harness) return state.SkipWithError("no app");
  rt::Clip* slot = harness->find(slot_path);
  if (!slot || slot->total_frames() < 3) return state.SkipWithError("no slot with three frames");
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  render::ScreenPainter painter;
  painter.paint(screen, harness->root());
  int frame = 1;
  for (auto _ : state) {
    frame = frame == 2 ? 3 : 2;
    slot->goto_and_stop(frame);
    benchmark::DoNotOptimize(painter.paint(screen, harness->root()).size());
  }
  cairo_surface_destroy(screen);
}
BENCHMARK_CAPTURE(BM_RedrawAfterOneSlotChanged, nose, "WarriorCharacter.WarriorNose")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawAfterOneSlotChanged, front_hair, "WarriorCharacter.WarriorHairfront1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedrawAfterOneSlotChanged, effect, "WarriorCharacter.WarriorEffect")->Unit(benchmark::kMillisecond);

// A user's tap on a variant button of the shown character's items panel, handled and drawn.
void BM_TapThatChangesOneSlot(benchmark::State& state) {
  auto harness = editing(1920, 1080);
  if (!harness) return state.SkipWithError("no app");
  const char* buttons[] = {"Panels2.Warriorpanels2.WarriorNosebutton3", "Panels2.Warriorpanels2.WarriorNosebutton2"};
  if (!harness->find(buttons[0])) return state.SkipWithError("no nose buttons");
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  render::ScreenPainter painter;
  painter.paint(screen, harness->root());
  int i = 0;
  for (auto _ : state) {
    const char* b = buttons[i++ % 2];
    // Where the layout leaves the button under another, its click is delivered by code.
    if (!harness->tap(b).empty()) harness->click(b);
    benchmark::DoNotOptimize(painter.paint(screen, harness->root()).size());
  }
  cairo_surface_destroy(screen);
}
BENCHMARK(BM_TapThatChangesOneSlot)->Unit(benchmark::kMillisecond);

// The screen drawn into a picture, the rig's rectangle copied out and stored as a PNG file.
void BM_PictureSave(benchmark::State& state) {
  auto harness = editing(1080, 1920);
  if (!harness) return state.SkipWithError("no app");
  char tmpl[] = "/tmp/heroloom-bench-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  desktop::PhotoFolder photos(dir, render::encode_png);
  rt::Clip* rig = harness->find("WarriorCharacter");
  rt::Rect box = rig ? rig->global_bounds() : rt::Rect::of(0, 0, 600, 900);
  for (auto _ : state) {
    rt::Image screen = harness->capture.capture(harness->root(), 1080, 1920);
    rt::Image picture = screen.crop(int(box.x0), int(box.y0), int(box.width()), int(box.height()));
    if (!photos.add(picture)) state.SkipWithError("not saved");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PictureSave)->Unit(benchmark::kMillisecond);

}  // namespace
