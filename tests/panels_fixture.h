#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "drive/harness.h"
#include "panels/characters.h"

// The Warrior's items panel and rig on screen alone, the way a test drives them: pages are
// entered on the panel clip itself, buttons are tapped through hit testing.
namespace panels_test {

// The app booted with one character's items panel and rig on screen alone, the other clips of
// the root hidden; nullptr (and a test failure) if it cannot boot.
inline std::unique_ptr<drive::Harness> boot_alone(const panels::Character& who, int width, int height) {
  drive::Options options;
  options.width = width;
  options.height = height;
  auto made = drive::Harness::create(options);
  if (!made.ok()) {
    ADD_FAILURE() << made.error;
    return nullptr;
  }
  std::unique_ptr<drive::Harness> h = std::move(*made.value);
  h->sound.events.clear();  // start-up plays the click once, muted; count only what taps play
  for (const auto& c : h->root().children()) c->set_visible(c->name() == "Panels2" || c->name() == who.rig);
  for (const auto& c : h->root().child("Panels2")->children())
    if (c->name().find("panels2") != std::string::npos) c->set_visible(c->name() == who.panel);
  return h;
}

// A button that puts the slot on a frame that shows something, and that frame.
inline std::pair<const panels::Button*, int> wearing(const panels::Character& c, panels::SlotPath slot) {
  auto fits = [&](const panels::Button& b) -> int {
    if (std::find(b.slots.begin(), b.slots.end(), slot) == b.slots.end()) return 0;
    if (b.kind == panels::Kind::OnOff) return 2;
    const bool sets = b.kind == panels::Kind::Set || b.kind == panels::Kind::PickOrRemove || b.kind == panels::Kind::FromNone;
    return sets && b.frame >= 2 ? b.frame : 0;
  };
  for (const auto& page : *c.pages) {
    for (const auto& b : page.buttons)
      if (int f = fits(b)) return {&b, f};
    for (const auto& st : page.strips)
      for (const auto* list : {&st.frame1, &st.frame2})
        for (const auto& b : *list)
          if (int f = fits(b)) return {&b, f};
  }
  return {nullptr, 0};
}

struct WarriorScreen {
  std::unique_ptr<drive::Harness> h;
  rt::Clip* panel = nullptr;
  rt::Clip* rig = nullptr;

  explicit WarriorScreen(int width = 1080, int height = 1920) : h(boot_alone(panels::warrior(), width, height)) {
    if (!h) return;
    panel = h->root().path("Panels2.Warriorpanels2");
    rig = h->root().child("WarriorCharacter");
  }

  void page(int n) { panel->goto_and_stop(n); }
  // A tap on a button of the page shown; "" when it landed.
  std::string tap(std::string_view button) { return h->tap("Panels2.Warriorpanels2." + std::string(button)); }
  rt::Clip* slot(std::string_view name) { return rig->path(name); }
  int frame(std::string_view name) { return slot(name)->current_frame(); }
  bool shown(std::string_view name) { return slot(name)->visible(); }
  int depth(std::string_view name) { return rig->depth_of(slot(name)); }
  void randoms(std::initializer_list<double> us) { h->next_randoms(us); }
  int clicks() const {
    return static_cast<int>(std::count_if(h->sound.events.begin(), h->sound.events.end(),
                                          [](const std::string& e) { return e.rfind("play _1Mainbuttons", 0) == 0; }));
  }
};

}  // namespace panels_test
