#pragma once
// A booted app for the shell's layout, zoom, container and saving tests, with a way to show
// one character directly (the character choice is not what these tests are about).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "drive/harness.h"
#include "panels/characters.h"
#include "shell/layout.h"
#include "shell/startup_hooks.h"

namespace layout_fixture {

inline std::unique_ptr<drive::Harness> boot(int w, int h) {
  drive::Options options;
  options.width = w;
  options.height = h;
  auto made = drive::Harness::create(options);
  EXPECT_TRUE(made.ok()) << made.error;
  if (!made.ok()) return nullptr;
  std::unique_ptr<drive::Harness> harness = std::move(*made.value);
  app::AppContext& ctx = harness->app().context();
  // The root's start-up script makes the layout timer and wires the zoom buttons; where it
  // has not done so, do it here as it would.
  if (!shell::layout_timer(ctx)) {
    shell::start_layout(ctx);
    shell::wire_zoom_buttons(ctx);
  }
  return harness;
}

inline rt::Clip& clip(drive::Harness& h, std::string_view path) {
  rt::Clip* c = h.find(path);
  if (!c) ADD_FAILURE() << "no clip " << path;
  static rt::Clip nothing("", nullptr);
  return c ? *c : nothing;
}

// The editing screen as after a character choice: the title and the overlays out of the way,
// exactly this character's rig and items panel shown.
inline void show_only(drive::Harness& h, const panels::Character* who) {
  for (const char* t : {"titleBG", "titletext", "Playgame1", "Playgame2", "Playgame3", "Playgame4", "Playgame5",
                        "Playgame6", "Linkbutton2", "privacyPolicyInGame_Btn", "Settingboxes.Settingbox",
                        "Settingboxes.areyousurebox", "Settingboxes.dialogBox", "Settingboxes.GDPR_Menu",
                        "Panels3.checkMark", "Panels3landscape.checkMarklandscape"})
    if (rt::Clip* c = h.find(t)) c->set_visible(false);
  for (const auto* c : panels::characters()) {
    clip(h, c->rig).set_visible(c == who);
    clip(h, "Panels2." + std::string(c->panel)).set_visible(c == who);
  }
}

inline size_t count_lines(const drive::Harness& h, std::string_view prefix) {
  return std::count_if(h.log.lines.begin(), h.log.lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

inline size_t clicks(const drive::Harness& h) {
  return std::count_if(h.sound.events.begin(), h.sound.events.end(),
                       [](const std::string& e) { return e.rfind("play _1Mainbuttons", 0) == 0; });
}

}  // namespace layout_fixture
