#include "panels/characters.h"

namespace panels {

namespace {

// Page, target page of the colour panel. Buttons come with the science's page tables.
const std::vector<Page> kPages = {
    {.page = 1, .target = 1},
    {.page = 2, .target = 3},
    {.page = 3, .target = 2},
    {.page = 4, .target = 4},
    {.page = 5, .target = 5},
    {.page = 6, .target = 6},
    {.page = 7, .target = 7},
    {.page = 8, .target = 8},
    {.page = 9, .target = 9},
    {.page = 10, .target = 10},
    {.page = 11, .target = 13},
    {.page = 12, .target = 11},
    {.page = 13, .target = 12},
};

// Rig children, bottom to top.
const std::vector<Slot> kSlots = {
    {.path = "ScienceSkincolor", .part = "skin", .meaning = Frames::Never},
    {.path = "ScienceEyebrow", .part = "eyebrow", .frames = 10},
    {.path = "ScienceWatermark", .part = "watermark", .meaning = Frames::Never},
};

}  // namespace

const Character& science() {
  static const Character c{"Science", "ScienceCharacter", "Sciencepanels2", &kPages, &kSlots};
  return c;
}

}  // namespace panels
