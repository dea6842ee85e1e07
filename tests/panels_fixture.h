#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "drive/harness.h"

// The Warrior's items panel and rig on screen alone, the way a test drives them: pages are
// entered on the panel clip itself, buttons are tapped through hit testing.
namespace panels_test {

struct WarriorScreen {
  std::unique_ptr<drive::Harness> h;
  rt::Clip* panel = nullptr;
  rt::Clip* rig = nullptr;

  explicit WarriorScreen(int width = 1080, int height = 1920) {
    drive::Options options;
    options.width = width;
    options.height = height;
    auto made = drive::Harness::create(options);
    if (!made.ok()) {
      ADD_FAILURE() << made.error;
      return;
    }
    h = std::move(*made.value);
    h->sound.events.clear();  // start-up plays the click once, muted; count only what taps play
    for (const auto& c : h->root().children()) c->set_visible(c->name() == "Panels2" || c->name() == "WarriorCharacter");
    rt::Clip* box = h->root().child("Panels2");
    for (const auto& c : box->children())
      if (c->name().find("panels2") != std::string::npos) c->set_visible(c->name() == "Warriorpanels2");
    panel = box->child("Warriorpanels2");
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
