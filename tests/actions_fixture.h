#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/hidden_pickers.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "drive/harness.h"
#include "panels/characters.h"

// The whole app, headless, booted (so start-up has set the confirm state, wired the confirm box
// and the action buttons and built the hidden pickers), with one rig shown at a time as a
// character choice leaves them.
class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = drive::Harness::create({.width = 1080, .height = 1920});
    ASSERT_TRUE(made.ok()) << made.error;
    h = std::move(*made.value);
    h->sound.events.clear();  // start-up plays the click once, muted; count only what taps play
  }

  app::AppContext& ctx() { return h->app().context(); }
  rt::Clip* rig(const std::string& word) { return h->find(word + "Character"); }
  rt::Clip* slot(const std::string& word, const std::string& path) { return h->find(word + "Character." + path); }

  // Shows one rig and hides the other five, as a character choice does; "" hides all six.
  void show(const std::string& word) {
    for (const auto* c : panels::characters()) rig(std::string(c->word))->set_visible(c->word == word);
  }

  // Whether the character's rig holds its part slots yet (a rig still being drawn has only
  // its skin clip, eyebrow and watermark).
  bool has_part_slots(const std::string& word) { return slot(word, word + "Effect") != nullptr; }

  int clicks() {
    int n = 0;
    for (const auto& e : h->sound.events)
      if (e.rfind("play _1Mainbuttons", 0) == 0) ++n;
    return n;
  }
  size_t draws() { return h->random.draws; }
  bool box_shown() { return h->visible("Settingboxes.areyousurebox"); }
  double pending() { return h->num("areyousure"); }

  // Every named clip below a rig, by its dotted path below the rig.
  static void each_slot(rt::Clip& rig, const std::function<void(const std::string&, rt::Clip&)>& fn,
                        const std::string& prefix = "") {
    for (const auto& c : rig.children()) {
      if (c->name().empty()) continue;
      std::string path = prefix.empty() ? c->name() : prefix + "." + c->name();
      fn(path, *c);
      each_slot(*c, fn, path);
    }
  }

  std::unique_ptr<drive::Harness> h;
};

// A colour no swatch and no reset gives.
inline const rt::ColourTransform kMarked{0.5, 0.25, 0.125, 1, 7, 7, 7, 0};
inline const rt::ColourTransform kIdentity{};
inline const rt::ColourTransform kDefaultEyebrow{1, 1, 1, 1, -245, -245, -245, 0};
