// Heroloom on the desktop: an SDL2 window drawn with cairo.
#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "app/app.h"
#include "render/renderer.h"
#include "runtime/doubles.h"

int main(int argc, char** argv) {
  std::string artwork = std::string(HEROLOOM_ASSET_DIR) + "/artwork.json";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--artwork" && i + 1 < argc) artwork = argv[++i];
  auto loaded = art::load_file(artwork);
  if (!loaded.ok()) {
    std::fprintf(stderr, "heroloom: %s\n", loaded.error.c_str());
    return 1;
  }
  auto def = std::make_shared<const rt::ArtworkDef>(std::move(*loaded.value));
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "heroloom: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  int w = 540, h = 960;
  SDL_Window* win = SDL_CreateWindow("Heroloom", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
  if (!win) {
    std::fprintf(stderr, "heroloom: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  rt::RecordingSound sound;
  rt::MemoryStore store;
  rt::RecordingPhotos photos;
  render::CairoCapture capture;
  rt::EventQueue queue;
  rt::ScriptedPermission permission(queue);
  rt::RecordingBrowser browser;
  rt::RecordingLog log;
  rt::ScriptedAds ads(queue, true);
  rt::ScriptedRandom random(static_cast<unsigned>(SDL_GetTicks()));
  rt::RecordingControl control;
  rt::Services sv{&sound, &store, &photos, &capture, &permission, &browser, &log, &ads, &random, &control, &queue};
  auto booted = app::App::boot(def, sv, w, h);
  if (!booted.ok()) {
    std::fprintf(stderr, "heroloom: %s\n", booted.error.c_str());
    return 1;
  }
  app::App& a = **booted.value;
  Uint32 last = SDL_GetTicks();
  bool running = true;
  while (running && !control.quit_asked) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) a.stage().resize(e.window.data1, e.window.data2);
      if (e.type == SDL_MOUSEBUTTONDOWN) a.stage().press({double(e.button.x), double(e.button.y)});
      if (e.type == SDL_MOUSEBUTTONUP) a.stage().release({double(e.button.x), double(e.button.y)});
    }
    Uint32 now = SDL_GetTicks();
    a.stage().advance(now - last);
    last = now;
    SDL_Surface* surf = SDL_GetWindowSurface(win);
    cairo_surface_t* cs = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surf->pixels), CAIRO_FORMAT_RGB24,
                                                              surf->w, surf->h, surf->pitch);
    cairo_t* cr = cairo_create(cs);
    render::draw_root(cr, a.root());
    cairo_destroy(cr);
    cairo_surface_destroy(cs);
    SDL_UpdateWindowSurface(win);
    SDL_Delay(16);
  }
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
