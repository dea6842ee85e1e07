#include "panels/characters.h"

namespace panels {

namespace {

// Page, target page of the colour panel. Buttons come with the empress's page tables.
const std::vector<Page> kPages = {
    {.page = 1, .target = 1},
    {.page = 2, .target = 2},
    {.page = 3, .target = 4},
    {.page = 4, .target = 5},
    {.page = 5, .target = 7},
    {.page = 6, .target = 8},
    {.page = 7, .target = 9},
    {.page = 8, .target = 10},
    {.page = 9, .target = 11},
    {.page = 10, .target = 12},
    {.page = 11, .target = 13},
};

// Rig children, bottom to top.
const std::vector<Slot> kSlots = {
    {.path = "EmpressSkincolor", .part = "skin", .meaning = Frames::Never},
    {.path = "EmpressEyebrow", .part = "eyebrow", .frames = 10},
    {.path = "EmpressWatermark", .part = "watermark", .meaning = Frames::Never},
};

}  // namespace

const Character& empress() {
  static const Character c{"Empress", "EmpressCharacter", "Empresspanels2", &kPages, &kSlots};
  return c;
}

}  // namespace panels
