/*
 * Walks the data tables of each character and compares them with the clips of a booted
 * application, without tapping anything. Two helpers flatten a character's pages and strips: one
 * into the highest frame asked of each slot, the other into the paths its buttons name. The tests
 * then compare slots with the rig, buttons with slots, and buttons with the panel pages that hold
 * them. SCOPED_TRACE carries the character's word into each message, since one test covers them
 * all.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "panels/characters.h"

// Every character's tables against the artwork that ships: a slot or button the art lacks
// would make its handler stop short without a sound, so it is caught here instead.
namespace {

// On failure this records the error and returns null, so callers must assert the result before
// using it.
std::unique_ptr<drive::Harness> boot() {
  auto h = drive::Harness::create();
  EXPECT_TRUE(h.ok()) << h.error;
  return h.ok() ? std::move(*h.value) : nullptr;
}

// The highest frame each slot is asked for by the panel's buttons and rolls.
std::map<std::string_view, int> frames_asked(const panels::Character& c) {
  std::map<std::string_view, int> out;
  // A slot seen for the first time starts at 0 through operator[], so the first request always
  // replaces it.
  auto ask = [&](panels::SlotPath p, int f) { out[p] = std::max(out[p], f); };
  auto scan = [&](const std::vector<panels::Button>& buttons) {
    for (const auto& b : buttons) {
      for (size_t i = 0; i < b.slots.size(); ++i) {
        switch (b.kind) {
          case panels::Kind::Set:
          case panels::Kind::PickOrRemove:
          case panels::Kind::FromNone: ask(b.slots[i], b.frame); break;
          case panels::Kind::OnOff: ask(b.slots[i], 2); break;
          // A roll over n reaches n - 1 at most: with n 5 the slot needs 4 frames.
          case panels::Kind::Random: ask(b.slots[i], b.n - 1); break;
          // `ns` may be shorter than `slots`; slots past its end fall back to the button's common
          // n.
          case panels::Kind::RandomEach: ask(b.slots[i], (i < b.ns.size() ? b.ns[i] : b.n) - 1); break;
          default: break;
        }
      }
    }
  };
  for (const auto& page : *c.pages) {
    scan(page.buttons);
    for (const auto& s : page.strips) {
      scan(s.frame1);
      scan(s.frame2);
    }
  }
  return out;
}

// Every path a button names, with the button, for the messages.
std::vector<std::pair<panels::SlotPath, std::string_view>> paths_named(const panels::Character& c) {
  std::vector<std::pair<panels::SlotPath, std::string_view>> out;
  auto scan = [&](const std::vector<panels::Button>& buttons) {
    for (const auto& b : buttons) {
      // Repeats are kept, so that a bad path is reported with each button that names it.
      for (auto p : b.slots) out.push_back({p, b.name});
      if (!b.test.empty()) out.push_back({b.test, b.name});
      for (const auto& [x, y] : b.pairs) {
        out.push_back({x, b.name});
        out.push_back({y, b.name});
      }
    }
  };
  for (const auto& page : *c.pages) {
    scan(page.buttons);
    for (const auto& s : page.strips) {
      scan(s.frame1);
      scan(s.frame2);
    }
  }
  return out;
}

TEST(PanelTables, EverySlotIsInTheRigWithItsFramesAndInItsOrder) {
  auto h = boot();
  ASSERT_TRUE(h);
  for (const auto* c : panels::characters()) {
    SCOPED_TRACE(std::string(c->word));
    rt::Clip* rig = h->root().child(c->rig);
    ASSERT_NE(rig, nullptr);
    std::vector<std::string> tabled, drawn;
    for (const auto& slot : *c->slots) {
      rt::Clip* s = rig->path(slot.path);
      ASSERT_NE(s, nullptr) << slot.path;
      EXPECT_EQ(s->total_frames(), slot.frames) << slot.path;
      // Dotted paths lie inside another slot. They are checked for frames above, but left out of
      // the list of direct children.
      if (slot.path.find('.') == std::string_view::npos) tabled.emplace_back(slot.path);
    }
    for (const auto& child : rig->children())
      if (!child->name().empty()) drawn.push_back(child->name());
    EXPECT_EQ(drawn, tabled) << "the rig's children bottom to top";
  }
}

TEST(PanelTables, EveryPathAButtonNamesIsASlotWithTheFramesAskedOfIt) {
  auto h = boot();
  ASSERT_TRUE(h);
  for (const auto* c : panels::characters()) {
    SCOPED_TRACE(std::string(c->word));
    rt::Clip* rig = h->root().child(c->rig);
    ASSERT_NE(rig, nullptr);
    std::map<std::string_view, int> listed;
    for (const auto& slot : *c->slots) listed[slot.path] = slot.frames;
    for (const auto& [path, button] : paths_named(*c)) {
      EXPECT_NE(rig->path(path), nullptr) << button << " names " << path;
      EXPECT_TRUE(listed.count(path)) << button << " names " << path << ", which the slot list lacks";
    }
    for (const auto& [path, highest] : frames_asked(*c)) {
      // Already reported by the loop above. Going on would let operator[] insert a 0 and fail a
      // second time for the same cause.
      if (!listed.count(path)) continue;
      EXPECT_GE(listed[path], highest) << path;
    }
    // A swap exchanges two children of one parent.
    for (const auto& page : *c->pages) {
      for (const auto& b : page.buttons) {
        for (const auto& [x, y] : b.pairs) {
          // Missing paths were reported above too; without this check parent() would be called on
          // a null clip.
          if (!rig->path(x) || !rig->path(y)) continue;
          EXPECT_EQ(rig->path(x)->parent(), rig->path(y)->parent()) << b.name;
        }
      }
    }
  }
}

TEST(PanelTables, EveryButtonIsOnItsPageAndWiredOnceHoweverOftenThePageIsEntered) {
  auto h = boot();
  ASSERT_TRUE(h);
  for (const auto* c : panels::characters()) {
    SCOPED_TRACE(std::string(c->word));
    rt::Clip* panel = h->root().path("Panels2." + std::string(c->panel));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(static_cast<size_t>(panel->total_frames()), c->pages->size());
    std::set<std::string_view> names;
    for (size_t i = 0; i < c->pages->size(); ++i) EXPECT_EQ((*c->pages)[i].page, static_cast<int>(i + 1));
    // The first two rounds only enter the pages. Checks wait for the third, when a page that wired
    // its buttons again on each entry would show more than one click handler.
    for (int round = 0; round < 3; ++round) {
      for (const auto& page : *c->pages) {
        panel->goto_and_stop(page.page);
        if (round < 2) continue;
        auto check = [&](rt::Clip& holder, const panels::Button& b) {
          rt::Clip* button = holder.child(b.name);
          // An ASSERT inside this lambda leaves the lambda alone, so the page's other buttons are
          // still checked.
          ASSERT_NE(button, nullptr) << b.name;
          EXPECT_TRUE(button->present()) << b.name << " on page " << page.page;
          EXPECT_EQ(button->events().count("click"), 1u) << b.name;
          EXPECT_TRUE(button->events().has("click", std::string(b.name) + "Click")) << b.name;
          // The set spans all pages and strips of one character, so a name used on two pages fails
          // here.
          EXPECT_TRUE(names.insert(b.name).second) << b.name << " twice";
        };
        for (const auto& b : page.buttons) check(*panel, b);
        for (const auto& s : page.strips) {
          rt::Clip* strip = panel->child(s.name);
          ASSERT_NE(strip, nullptr) << s.name;
          EXPECT_TRUE(strip->present()) << s.name;
          ASSERT_EQ(strip->total_frames(), 2) << s.name;
          // Ends on frame 2, which is why the frame 2 buttons are checked before the strip goes
          // back to 1.
          for (int f : {1, 2, 1, 2}) strip->goto_and_stop(f);
          for (const auto& b : s.frame2) check(*strip, b);
          strip->goto_and_stop(1);
          for (const auto& b : s.frame1) check(*strip, b);
        }
      }
    }
  }
}

}  // namespace
