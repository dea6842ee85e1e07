#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/harness.h"
#include "panels/characters.h"
#include "panels_fixture.h"

// One character's items panel and rig on screen alone, as a test drives them: pages are entered
// on the panel clip itself and buttons are tapped through hit testing, so a button that the
// artwork covers or leaves unwired fails here as it would for a user.
namespace panels_chars_test {

struct Look {
  int frame;
  bool shown;
  int depth;  // within the slot's own parent
  bool operator==(const Look&) const = default;
  friend void PrintTo(const Look& l, std::ostream* os) {
    *os << "frame " << l.frame << (l.shown ? ", shown" : ", hidden") << ", depth " << l.depth;
  }
};

struct Screen {
  const panels::Character& c;
  std::unique_ptr<drive::Harness> h;
  rt::Clip* panel = nullptr;
  rt::Clip* rig = nullptr;

  explicit Screen(const panels::Character& who, int width = 1080, int height = 1920)
      : c(who), h(panels_test::boot_alone(who, width, height)) {
    if (!h) return;
    panel = h->root().child("Panels2")->child(c.panel);
    rig = h->root().child(c.rig);
  }

  std::string holder() const { return "Panels2." + std::string(c.panel) + "."; }
  void page(int n) { panel->goto_and_stop(n); }
  // A tap on a button of the page shown, or of a strip on it; "" when it landed.
  std::string tap(std::string_view button) { return h->tap(holder() + std::string(button)); }
  std::string tap(std::string_view strip, std::string_view button) {
    return h->tap(holder() + std::string(strip) + "." + std::string(button));
  }
  rt::Clip* strip(std::string_view name) { return panel->child(name); }
  rt::Clip* slot(std::string_view path) { return rig->path(path); }
  int frame(std::string_view path) { return slot(path)->current_frame(); }
  bool shown(std::string_view path) { return slot(path)->visible(); }
  int depth(std::string_view path) {
    rt::Clip* s = slot(path);
    return s->parent()->depth_of(s);
  }
  void put(std::initializer_list<std::string_view> paths, int f) {
    for (auto p : paths) slot(p)->goto_and_stop(f);
  }
  void randoms(std::initializer_list<double> us) { h->next_randoms(us); }
  int clicks() const {
    return static_cast<int>(std::count_if(h->sound.events.begin(), h->sound.events.end(),
                                          [](const std::string& e) { return e.rfind("play _1Mainbuttons", 0) == 0; }));
  }
  // Every slot of the rig, nested ones too, as it stands.
  std::map<std::string, Look> looks() {
    std::map<std::string, Look> out;
    for (const auto& s : *c.slots)
      if (rt::Clip* clip = slot(s.path)) out[std::string(s.path)] = {clip->current_frame(), clip->visible(), depth(s.path)};
    return out;
  }
};

// Whatever changed between two looks, named, for a failure message.
inline std::string changes(const std::map<std::string, Look>& before, const std::map<std::string, Look>& after) {
  std::string out;
  for (const auto& [name, look] : before) {
    auto it = after.find(name);
    if (it == after.end() || !(it->second == look)) out += " " + name;
  }
  return out;
}

// The draw that lands a roll of size n on frame r.
inline double draw_for(int r, int n) { return (r + 0.5) / n; }

// Taps every button of the character's tables on its page and checks it against the rule of its
// kind: what it does to its own slots, that the rest of the rig stays as it was, the one click
// after the action (none from a silent button) and, for the kinds that flip, that a second tap
// gives back what the first found.
inline void check_every_button(const panels::Character& who) {
  Screen s(who);
  ASSERT_TRUE(s.h);
  int expected_clicks = 0;
  for (const panels::Page& page : *who.pages) {
    s.page(page.page);
    auto run = [&](const panels::Button& b, const std::string& strip) {
      SCOPED_TRACE(std::string(b.name) + " on page " + std::to_string(page.page));
      auto tap = [&] { return strip.empty() ? s.tap(b.name) : s.tap(strip, b.name); };
      std::vector<int> want;  // the frame each slot should show after one tap
      switch (b.kind) {
        case panels::Kind::Set:
          for (auto p : b.slots) s.slot(p)->goto_and_stop(b.frame == 1 ? 2 : 1);
          want.assign(b.slots.size(), b.frame);
          break;
        case panels::Kind::PickOrRemove:
        case panels::Kind::FromNone:
          for (auto p : b.slots) s.slot(p)->goto_and_stop(1);
          want.assign(b.slots.size(), b.frame);
          break;
        case panels::Kind::OnOff:
          for (auto p : b.slots) s.slot(p)->goto_and_stop(1);
          want.assign(b.slots.size(), 2);
          break;
        case panels::Kind::Visibility: {
          for (auto p : b.slots) s.slot(p)->set_visible(true);
          break;
        }
        case panels::Kind::Random:
          s.randoms({draw_for(b.n - 1, b.n)});
          want.assign(b.slots.size(), b.n - 1);
          break;
        case panels::Kind::RandomEach:
          // Neighbouring slots land on different frames, so a draw given to the wrong slot shows.
          for (size_t i = 0; i < b.slots.size(); ++i) {
            const int n = i < b.ns.size() ? b.ns[i] : b.n;
            const int r = n - 1 - static_cast<int>(i % 2);
            s.randoms({draw_for(r, n)});
            want.push_back(r);
          }
          break;
        case panels::Kind::Swap:
        case panels::Kind::StripToggle:
          break;
      }
      const auto before = s.looks();
      const int strip_before = b.kind == panels::Kind::StripToggle ? s.strip(b.strip)->current_frame() : 0;

      ASSERT_EQ(tap(), "");
      expected_clicks += b.click ? 1 : 0;
      EXPECT_EQ(s.clicks(), expected_clicks) << (b.click ? "one click after the action" : "a silent button");
      auto after = s.looks();
      std::map<std::string, Look> expected = before;
      for (size_t i = 0; i < want.size(); ++i) expected[std::string(b.slots[i])].frame = want[i];
      if (b.kind == panels::Kind::Visibility) {
        for (auto p : b.slots) expected[std::string(p)].shown = false;
      }
      for (const auto& [x, y] : b.pairs) {
        expected[std::string(x)].depth = before.at(std::string(y)).depth;
        expected[std::string(y)].depth = before.at(std::string(x)).depth;
      }
      EXPECT_EQ(after, expected) << "changed:" << changes(before, after);
      if (b.kind == panels::Kind::StripToggle) {
        EXPECT_NE(s.strip(b.strip)->current_frame(), strip_before);
      }

      const bool flips = b.kind != panels::Kind::Set && b.kind != panels::Kind::Random && b.kind != panels::Kind::RandomEach;
      if (flips) {
        ASSERT_EQ(tap(), "");
        expected_clicks += b.click ? 1 : 0;
        EXPECT_EQ(s.clicks(), expected_clicks);
        EXPECT_EQ(s.looks(), before) << "a second tap should give back what the first found";
        if (b.kind == panels::Kind::StripToggle) {
          EXPECT_EQ(s.strip(b.strip)->current_frame(), strip_before);
        }
      }
    };
    for (const auto& b : page.buttons) run(b, "");
    for (const auto& st : page.strips) {
      rt::Clip* strip = s.strip(st.name);
      ASSERT_NE(strip, nullptr) << st.name;
      strip->goto_and_stop(1);
      for (const auto& b : st.frame1) run(b, std::string(st.name));
      strip->goto_and_stop(2);
      for (const auto& b : st.frame2) run(b, std::string(st.name));
      strip->goto_and_stop(1);
    }
  }
}

// The number at the end of a button's name, the k of its family; 0 when it has none.
inline int trailing_number(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  int k = 0;
  for (size_t j = i; j < name.size(); ++j) k = k * 10 + (name[j] - '0');
  return k;
}

// What the kinds demand of a character's rows, whatever the rows say: set button k sets frame k,
// pick-or-remove and from-none button k frame k+1; every button and roll of a part moves the
// same layers; copies of one swap or one switch act on the same slots; each strip has its
// toggle beside it.
inline void check_table_rules(const panels::Character& who) {
  std::map<std::string_view, std::vector<panels::SlotPath>> layers;  // by first layer
  std::map<std::string_view, const panels::Button*> swaps;           // by every slot a swap moves
  std::map<std::string_view, const panels::Button*> switches;        // by tested slot
  auto check = [&](const panels::Button& b) {
    SCOPED_TRACE(std::string(b.name));
    const int k = trailing_number(b.name);
    switch (b.kind) {
      case panels::Kind::Set:
        EXPECT_EQ(b.frame, k);
        break;
      case panels::Kind::PickOrRemove:
      case panels::Kind::FromNone:
        EXPECT_EQ(b.frame, k + 1);
        break;
      case panels::Kind::OnOff:
        EXPECT_EQ(b.slots.size(), 1u);
        break;
      case panels::Kind::Random:
      case panels::Kind::RandomEach:
        EXPECT_TRUE(b.n >= 2 || b.ns.size() == b.slots.size());
        break;
      case panels::Kind::Visibility: {
        EXPECT_NE(std::find(b.slots.begin(), b.slots.end(), b.test), b.slots.end()) << "the tested slot is driven too";
        auto [it, fresh] = switches.emplace(b.test, &b);
        if (!fresh) {
          EXPECT_EQ(it->second->slots, b.slots) << "as " << it->second->name;
        }
        break;
      }
      case panels::Kind::Swap:
        EXPECT_EQ(b.pairs.size(), 2u);
        for (const auto& [x, y] : b.pairs) {
          for (auto p : {x, y}) {
            auto [it, fresh] = swaps.emplace(p, &b);
            if (!fresh) {
              EXPECT_EQ(it->second->pairs, b.pairs) << "as " << it->second->name;
            }
          }
        }
        break;
      case panels::Kind::StripToggle:
        EXPECT_FALSE(b.click);
        break;
    }
    if (b.kind == panels::Kind::Set || b.kind == panels::Kind::PickOrRemove || b.kind == panels::Kind::Random) {
      auto [it, fresh] = layers.emplace(b.slots.front(), b.slots);
      if (!fresh) {
        EXPECT_EQ(it->second, b.slots) << "the layers of the part";
      }
    }
  };
  for (const panels::Page& page : *who.pages) {
    SCOPED_TRACE("page " + std::to_string(page.page));
    std::vector<std::string_view> toggled;
    for (const auto& b : page.buttons) {
      check(b);
      if (b.kind == panels::Kind::StripToggle) toggled.push_back(b.strip);
    }
    std::vector<std::string_view> strips;
    for (const auto& st : page.strips) {
      strips.push_back(st.name);
      for (const auto& b : st.frame1) check(b);
      for (const auto& b : st.frame2) check(b);
    }
    EXPECT_EQ(toggled, strips);
  }
}

// Names of a first piercing: one slot worn three ways, an on/off button and two from-none ones,
// rolled first of three piercings with sizes 5, 3 and 3.
struct FirstPiercing {
  int page;
  std::string_view on_off, from_none3, from_none4;
  std::string_view slot, second, third;
  std::string_view roll;
};

inline void check_first_piercing(const panels::Character& who, const FirstPiercing& p) {
  Screen s(who);
  ASSERT_TRUE(s.h);
  s.page(p.page);
  s.put({p.slot}, 1);
  struct Step {
    std::string_view button;
    int from, to;
  };
  // Each button tests frame 1 alone: from any piercing it takes the piercing off.
  for (const Step& st : std::vector<Step>{{p.from_none4, 1, 4}, {p.from_none4, 4, 1}, {p.on_off, 1, 2},
                                          {p.from_none4, 2, 1}, {p.from_none3, 1, 3}, {p.on_off, 3, 1},
                                          {p.from_none3, 4, 1}, {p.on_off, 4, 1}, {p.from_none3, 2, 1}}) {
    SCOPED_TRACE(std::string(st.button) + " from frame " + std::to_string(st.from));
    s.put({p.slot}, st.from);
    ASSERT_EQ(s.tap(st.button), "");
    EXPECT_EQ(s.frame(p.slot), st.to);
  }
  EXPECT_EQ(s.frame(p.second), 1) << "the first piercing's buttons touch only its slot";
  EXPECT_EQ(s.frame(p.third), 1);

  // The roll draws the first piercing from five frames and the other two from three each, in turn.
  s.put({p.slot, p.second, p.third}, 1);
  s.randoms({draw_for(4, 5), draw_for(2, 3), draw_for(1, 3)});
  ASSERT_EQ(s.tap(p.roll), "");
  EXPECT_EQ(s.frame(p.slot), 4);
  EXPECT_EQ(s.frame(p.second), 2);
  EXPECT_EQ(s.frame(p.third), 1);
  s.randoms({draw_for(3, 5), draw_for(1, 3), draw_for(2, 3)});
  ASSERT_EQ(s.tap(p.roll), "");
  EXPECT_EQ(s.frame(p.slot), 3);
  EXPECT_EQ(s.frame(p.second), 1);
  EXPECT_EQ(s.frame(p.third), 2);
  // A rolled piercing comes off at the next tap of any of its buttons.
  ASSERT_EQ(s.tap(p.on_off), "");
  EXPECT_EQ(s.frame(p.slot), 1);
}

// The colour panel's frame and colour target code, as the container's navigation leaves them.
struct Colour {
  int target;
  int code;
  bool operator==(const Colour&) const = default;
  friend void PrintTo(const Colour& c, std::ostream* os) { *os << "target page " << c.target << ", code " << c.code; }
};

// The whole app as the user drives it: the character chosen on the title screen, pages turned
// with the container's buttons and tabs.
struct App {
  std::unique_ptr<drive::Harness> h;
  explicit App(int width = 1080, int height = 1920) {
    drive::Options options;
    options.width = width;
    options.height = height;
    auto made = drive::Harness::create(options);
    if (!made.ok()) {
      ADD_FAILURE() << made.error;
      return;
    }
    h = std::move(*made.value);
    h->advance(400);  // the first layout pass
  }
  std::string tap(std::string_view path) { return h->tap(path); }
  Colour colour() {
    return {h->frame_of("Panels2color"), static_cast<int>(h->num("Panels2color.colorselection"))};
  }
  int page_of(const panels::Character& c) { return h->frame_of("Panels2." + std::string(c.panel)); }
};

}  // namespace panels_chars_test
