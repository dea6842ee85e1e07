#pragma once
#include <string_view>
#include <utility>
#include <vector>

// The data an items panel is made of: its pages, each page's buttons and (on the Noble's panel)
// its two-frame variant strips, and the rig's slot list. One engine runs every panel's tables.
namespace panels {

enum class Kind {
  Set,           // every layer to `frame`
  PickOrRemove,  // test slot (first layer) on `frame`: every layer to 1; else every layer to `frame`
  OnOff,         // one slot: frame 1 to 2, any other to 1
  FromNone,      // one slot: frame 1 to `frame`, any other to 1
  Visibility,    // `test` hidden: show every slot; shown: hide every slot
  Swap,          // exchange the stacking positions of each pair, in order
  Random,        // one draw r = floor(u * n); every slot to frame r
  RandomEach,    // one draw per slot, in order, with that slot's n (`ns`, or `n` for all)
  StripToggle,   // `strip` (a child of the panel): frame 2 -> 1, otherwise -> 2
};

using SlotPath = std::string_view;  // below the rig: "WarriorNose", "CatSkincolor.CatHairfront1"

struct Button {
  std::string_view name;  // instance name; its handler is the name with "Click" behind
  Kind kind = Kind::Set;
  std::vector<SlotPath> slots;  // layers in order (the first is the test slot where one is read)
  int frame = 0;                // Set, PickOrRemove, FromNone
  int n = 0;                    // Random; RandomEach when every slot has the same n
  std::vector<int> ns;          // RandomEach: one n per slot
  SlotPath test;                // Visibility: the slot whose visibility is read
  std::vector<std::pair<SlotPath, SlotPath>> pairs;  // Swap
  std::string_view strip;       // StripToggle
  bool click = true;            // plays the click after the action
};

// A two-frame clip on a page holding more buttons of one part; each frame wires its own.
struct Strip {
  std::string_view name;
  std::vector<Button> frame1 = {}, frame2 = {};
};

struct Page {
  int page = 1;
  int target = 1;               // the colour panel's target page this page selects
  bool shows_gotocolors = true; // in narrow layouts; false: the page leaves Gotocolors alone
  std::vector<Button> buttons = {};  // in wiring order
  std::vector<Strip> strips = {};
};

// What a slot's frames mean, for the artwork: frame k is variant k; frame 1 is nothing and
// k+1 is variant k; on/off; or a child nothing frames (skin, background, partner, watermark).
enum class Frames { Always, Absent, OnOff, Never };

struct Slot {
  std::string_view path;   // below the rig; a group clip's children go through it
  std::string_view part;   // what it draws (see rig_parts.h): "nose", "hairfront", "partner", ...
  int layer = 1;           // layer number within its part
  int frames = 1;          // how many frames the artwork gives it (the highest anything asks for)
  Frames meaning = Frames::Always;
};

struct Character {
  std::string_view word;   // "Warrior"
  std::string_view rig;    // "WarriorCharacter"
  std::string_view panel;  // "Warriorpanels2"
  const std::vector<Page>* pages;
  const std::vector<Slot>* slots;  // rig children bottom to top (stacking order of the artwork)
};

// --- row builders, so a table reads like its source ---
inline Button make_row(std::string_view name, Kind kind) {
  Button b;
  b.name = name;
  b.kind = kind;
  return b;
}
inline Button set(std::string_view name, int frame, std::vector<SlotPath> slots) {
  Button b = make_row(name, Kind::Set);
  b.slots = std::move(slots);
  b.frame = frame;
  return b;
}
inline Button pick(std::string_view name, int frame, std::vector<SlotPath> slots) {
  Button b = make_row(name, Kind::PickOrRemove);
  b.slots = std::move(slots);
  b.frame = frame;
  return b;
}
inline Button onoff(std::string_view name, SlotPath slot) {
  Button b = make_row(name, Kind::OnOff);
  b.slots = {slot};
  return b;
}
inline Button from_none(std::string_view name, int frame, SlotPath slot) {
  Button b = make_row(name, Kind::FromNone);
  b.slots = {slot};
  b.frame = frame;
  return b;
}
inline Button visibility(std::string_view name, SlotPath test, std::vector<SlotPath> driven) {
  Button b = make_row(name, Kind::Visibility);
  b.slots = std::move(driven);
  b.test = test;
  return b;
}
inline Button swap(std::string_view name, std::vector<std::pair<SlotPath, SlotPath>> pairs) {
  Button b = make_row(name, Kind::Swap);
  b.pairs = std::move(pairs);
  return b;
}
inline Button roll(std::string_view name, int n, std::vector<SlotPath> slots) {
  Button b = make_row(name, Kind::Random);
  b.slots = std::move(slots);
  b.n = n;
  return b;
}
inline Button roll_each(std::string_view name, int n, std::vector<SlotPath> slots) {
  Button b = make_row(name, Kind::RandomEach);
  b.slots = std::move(slots);
  b.n = n;
  return b;
}
inline Button roll_each(std::string_view name, std::vector<int> ns, std::vector<SlotPath> slots) {
  Button b = make_row(name, Kind::RandomEach);
  b.slots = std::move(slots);
  b.ns = std::move(ns);
  return b;
}
inline Button strip_toggle(std::string_view name, std::string_view strip) {
  Button b = make_row(name, Kind::StripToggle);
  b.strip = strip;
  b.click = false;
  return b;
}
inline Button silent(Button b) {
  b.click = false;
  return b;
}

}  // namespace panels
