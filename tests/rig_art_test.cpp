/*
 * Checks drawing rules on the loaded artwork definition itself, without running the app or
 * rendering a pixel. The tests start from the character tables, find a character's rig among the
 * items placed in the artwork's root symbol, and follow slot paths down to the symbols that hold
 * the frames. They then compare frame counts, shapes, fills and bounds with what the slot and
 * colour tables promise. The loaded artwork is shared between tests and only read, so the tests
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colour/tables.h"
#include "drive/harness.h"
#include "panels/characters.h"

// The generated rig artwork against the slot lists it is drawn from.
namespace {

// The function-local static loads the artwork once per process and keeps it alive, so symbol
// pointers taken from it stay valid from one test to the next.
const rt::ArtworkDef& artwork() {
  static auto art = drive::Harness::artwork(drive::Harness::default_artwork_path());
  EXPECT_TRUE(art.ok()) << art.error;
  return **art.value;
}

// Searches the frames in order and follows the first item with this name, so an item missing from
// frame 1 is still found. A null parent gives null, which lets lookups be nested and checked once
// at the end.
const rt::SymbolDef* placed(const rt::ArtworkDef& art, const rt::SymbolDef* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (const auto& f : parent->frames)
    for (const auto& p : f.items)
      if (p.name == name) return art.find(p.symbol);
  return nullptr;
}

// The symbol a dotted slot path below the rig leads to.
const rt::SymbolDef* slot_symbol(const rt::ArtworkDef& art, const rt::SymbolDef* rig, std::string_view path) {
  const rt::SymbolDef* at = rig;
  while (at && !path.empty()) {
    auto dot = path.find('.');
    at = placed(art, at, path.substr(0, dot));
    // For "a.b" the first pass looks up "a" and leaves "b"; the second finds no dot, looks up "b"
    // and empties the path, which ends the loop. Without the npos case, dot + 1 would wrap to 0
    // and the same name would be looked up again.
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return at;
}

// All three channels must reach 192: 0xFFC0C0 is light, 0xFFFFBF is not. Bits above the low 24 are
// ignored.
bool light(uint32_t c) {
  return ((c >> 16) & 0xff) >= 0xc0 && ((c >> 8) & 0xff) >= 0xc0 && (c & 0xff) >= 0xc0;
}

// What a frame draws, to tell two drawings apart.
std::string drawing(const rt::FrameDef& f) {
  std::string s;
  for (const auto& sh : f.shapes) {
    s += sh.text + "|";
    // Coordinates are kept in half units, so 10.2 and 10.4 both become 20 and such a shift does
    // not make a new drawing. Colours are left out: a frame that is only recoloured counts as a
    // repeat.
    for (float v : sh.path) s += std::to_string(int(v * 2)) + ",";
  }
  return s;
}

const rt::SymbolDef* rig_of(const panels::Character& c) { return placed(artwork(), artwork().find(artwork().root), c.rig); }

TEST(RigArt, EverySlotDrawsWhatItsFramesMean) {
  for (const auto* c : panels::characters()) {
    const rt::SymbolDef* rig = rig_of(*c);
    ASSERT_NE(rig, nullptr) << c->rig;
    for (const auto& slot : *c->slots) {
      const std::string where = std::string(c->word) + " " + std::string(slot.path);
      const rt::SymbolDef* s = slot_symbol(artwork(), rig, slot.path);
      ASSERT_NE(s, nullptr) << where;
      ASSERT_GE(int(s->frames.size()), slot.frames) << where;
      if (slot.part == "partner") {
        // Nothing frames or colours a depth partner: one frame, and what it draws (if anything)
        // keeps tones of its own rather than the white that a tint would be expected to reach.
        EXPECT_EQ(s->frames.size(), 1u) << where;
        for (const auto& f : s->frames) {
          EXPECT_TRUE(f.items.empty()) << where;
          for (const auto& sh : f.shapes) EXPECT_FALSE(sh.has_fill && light(sh.fill)) << where << ": a light fill no colour reaches";
        }
        continue;
      }
      // These two meanings reserve frame 1 for showing nothing, so it must be blank here and is
      // left out of the search for repeats below.
      const bool first_empty = slot.meaning == panels::Frames::Absent || slot.meaning == panels::Frames::OnOff;
      for (size_t k = 0; k < s->frames.size(); ++k) {
        if (first_empty && k == 0) EXPECT_TRUE(s->frames[k].shapes.empty()) << where << " frame 1 shows nothing";
        else EXPECT_FALSE(s->frames[k].shapes.empty()) << where << " frame " << k + 1 << " has no drawing";
      }
      // Variants are drawings of their own, not copies.
      std::set<std::string> seen;
      for (size_t k = first_empty ? 1 : 0; k < s->frames.size(); ++k)
        EXPECT_TRUE(seen.insert(drawing(s->frames[k])).second) << where << " frame " << k + 1 << " repeats another frame";
    }
  }
}

TEST(RigArt, SeparateItemsOfOneFamilyLookDifferent) {
  for (const auto* c : panels::characters()) {
    const rt::SymbolDef* rig = rig_of(*c);
    // The set is made anew for each character and keyed by part as well as drawing, so only items
    // of the same part on the same character can clash.
    std::set<std::pair<std::string_view, std::string>> seen;
    for (const auto& slot : *c->slots) {
      if (slot.part != "extra" && slot.part != "tattoo" && slot.part != "overlay" && slot.part != "piercing") continue;
      const rt::SymbolDef* s = slot_symbol(artwork(), rig, slot.path);
      ASSERT_TRUE(s && s->frames.size() >= 2) << slot.path;
      for (size_t k = 1; k < s->frames.size(); ++k)
        EXPECT_TRUE(seen.insert({slot.part, drawing(s->frames[k])}).second)
            << c->word << " " << slot.path << " frame " << k + 1 << " draws another item's picture";
    }
  }
}

// Whatever the slots show, nothing is drawn outside the rig's rectangle, so its size never changes.
void expect_inside(const rt::ArtworkDef& art, const rt::SymbolDef& s, const std::string& where) {
  // Bounds are compared in the symbol's own coordinates. That equals the rig's coordinates only
  // because every placement on the way down must sit at 0, 0.
  for (size_t k = 0; k < s.frames.size(); ++k) {
    for (const auto& sh : s.frames[k].shapes) {
      EXPECT_GE(sh.bounds.x0, 0) << where << " frame " << k + 1;
      EXPECT_GE(sh.bounds.y0, 0) << where << " frame " << k + 1;
      EXPECT_LE(sh.bounds.x1, 600) << where << " frame " << k + 1;
      EXPECT_LE(sh.bounds.y1, 900) << where << " frame " << k + 1;
    }
    for (const auto& p : s.frames[k].items) {
      EXPECT_EQ(p.x, 0) << where << "." << p.name;
      EXPECT_EQ(p.y, 0) << where << "." << p.name;
      if (const rt::SymbolDef* child = art.find(p.symbol)) expect_inside(art, *child, where + "." + p.name);
    }
  }
}

TEST(RigArt, StaysInsideTheRigRectangle) {
  for (const auto* c : panels::characters()) {
    const rt::SymbolDef* rig = rig_of(*c);
    ASSERT_NE(rig, nullptr);
    rt::Rect box;
    // The rig's own first-frame shapes must span exactly 600 by 900; the parts placed in it may
    // then only stay within that.
    for (const auto& sh : rig->frames[0].shapes) box.unite(sh.bounds);
    EXPECT_EQ(box.x0, 0);
    EXPECT_EQ(box.y0, 0);
    EXPECT_EQ(box.x1, 600);
    EXPECT_EQ(box.y1, 900);
    expect_inside(artwork(), *rig, std::string(c->rig));
  }
}

// A tint multiplies colours, so it shows on light fills only: every frame of a slot that a
// colour target code colours has some, whatever variant it draws.

TEST(RigArt, EveryFrameOfAColouredSlotHasALightFill) {
  for (const auto* c : panels::characters()) {
    const auto& tables = colour::colours_of(*c);
    for (const auto* cells : {&tables.first, &tables.second})
      for (const auto& cell : *cells)
        for (auto path : cell.slots) {
          const rt::SymbolDef* s = slot_symbol(artwork(), rig_of(*c), path);
          ASSERT_NE(s, nullptr) << path;
          for (size_t k = 0; k < s->frames.size(); ++k) {
            // A blank frame has nothing to tint, such as frame 1 of a part that is not worn.
            if (s->frames[k].shapes.empty()) continue;
            bool lit = false;
            // One light shape is enough. A light stroke counts only from a width of 2.5, so a
            // frame whose only light mark is a stroke of width 2 fails.
            for (const auto& sh : s->frames[k].shapes)
              lit |= (sh.has_fill && light(sh.fill)) || (sh.has_stroke && light(sh.stroke) && sh.stroke_width >= 2.5f);
            EXPECT_TRUE(lit) << c->word << " " << path << " frame " << k + 1 << " (code " << cell.code << ")";
          }
        }
  }
}

TEST(RigArt, WatermarkNamesTheApp) {
  for (const auto* c : panels::characters())
    for (const auto& slot : *c->slots) {
      if (slot.part != "watermark") continue;
      const rt::SymbolDef* s = slot_symbol(artwork(), rig_of(*c), slot.path);
      ASSERT_NE(s, nullptr);
      bool named = false;
      for (const auto& sh : s->frames[0].shapes) named |= sh.text == "Heroloom";
      EXPECT_TRUE(named) << slot.path;
    }
}

}  // namespace
