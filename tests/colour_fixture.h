#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "colour/panel.h"
#include "colour/panel_tables.h"
#include "colour/tables.h"
#include "drive/harness.h"
#include "panels/characters.h"
#include "shell/visible.h"

namespace rt {
inline void PrintTo(const ColourTransform& c, std::ostream* os) {
  *os << "{" << c.rm << "," << c.gm << "," << c.bm << "," << c.am << " | " << c.ro << "," << c.go << "," << c.bo << ","
      << c.ao << "}";
}
}  // namespace rt

namespace colour_test {

inline const panels::Character* by_word(std::string_view word) {
  for (const auto* c : panels::characters())
    if (c->word == word) return c;
  return nullptr;
}

// The whole app with the colour panel on top and tappable: whatever stands above it in the
// root is hidden, so a tap reaches the panel as it would in the editing screen.
class ColourPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = drive::Harness::create({.width = 1080, .height = 1920});
    ASSERT_TRUE(made.ok()) << made.error;
    h = std::move(*made.value);
    panel = h->find(colour::kPanel);
    ASSERT_NE(panel, nullptr);
    panel->set_visible(true);
    bool above = false;
    for (const auto& c : h->root().children()) {
      if (above) c->set_visible(false);
      if (c.get() == panel) above = true;
    }
  }

  app::AppContext& ctx() { return h->app().context(); }
  rt::Clip* rig(const panels::Character& c) { return h->root().child(c.rig); }

  // Shows one rig directly, as a character choice leaves them; nullptr shows none.
  void show_only(const panels::Character* who) {
    for (const auto* c : panels::characters())
      if (rt::Clip* r = rig(*c)) r->set_visible(c == who);
  }
  void show_only(std::string_view word) { show_only(by_word(word)); }

  // Enters a target page from another one, so its entry script runs.
  void enter(int page) {
    panel->goto_and_stop(page == 14 ? 13 : page + 1);
    panel->goto_and_stop(page);
  }

  int code() { return static_cast<int>(h->num("Panels2color.colorselection")); }
  void set_code(int c) { panel->members().set(colour::kCode, static_cast<double>(c)); }
  rt::Clip* child(std::string_view name) { return panel->child(name); }
  size_t clicks() {
    return std::count_if(h->sound.events.begin(), h->sound.events.end(),
                         [](const std::string& e) { return e.rfind("play _1Mainbuttons", 0) == 0; });
  }

  corvane::utils::CvnColorpicker* grid(std::string_view member) { return colour::palette_grid(ctx(), member); }
  rt::Clip* swatch(std::string_view member, size_t k) {
    auto* g = grid(member);
    return g && k < g->buttons().size() ? g->buttons()[k] : nullptr;
  }
  std::string path_of(const rt::Clip* c) { return h->path_of(c); }

  // Every slot the tables name, made at run time where the rig's artwork lacks it, so the
  // colouring runs on every cell whether or not the character's rig has landed.
  std::vector<std::string> add_missing_slots() {
    std::vector<std::string> made;
    for (const auto* c : panels::characters()) {
      rt::Clip* r = rig(*c);
      const auto& t = colour::colours_of(*c);
      for (const auto* cells : {&t.first, &t.second})
        for (const auto& cell : *cells)
          for (auto path : cell.slots) {
            rt::Clip* at = r;
            std::string_view rest = path;
            while (!rest.empty()) {
              size_t dot = rest.find('.');
              std::string_view part = rest.substr(0, dot);
              rt::Clip* next = at->child(part);
              if (!next) {
                next = &at->add_child(std::make_unique<rt::Clip>(std::string(part), nullptr));
                made.push_back(std::string(path));
              }
              at = next;
              rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
            }
          }
    }
    return made;
  }

  // Colour transforms of everything below the six rigs, by path.
  std::map<std::string, rt::ColourTransform> rig_colours() {
    std::map<std::string, rt::ColourTransform> out;
    auto walk = [&](auto&& self, rt::Clip& c) -> void {
      out[path_of(&c)] = c.colour();
      for (const auto& k : c.children()) self(self, *k);
    };
    for (const auto* c : panels::characters())
      if (rt::Clip* r = rig(*c)) walk(walk, *r);
    return out;
  }

  std::unique_ptr<drive::Harness> h;
  rt::Clip* panel = nullptr;
};

}  // namespace colour_test
