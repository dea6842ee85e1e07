#include "panels/characters.h"

namespace panels {

namespace {

// Page, target page of the colour panel. Buttons come with the warrior's page tables.
const std::vector<Page> kPages = {
    {.page = 1, .target = 1},
    {.page = 2, .target = 2},
    {.page = 3, .target = 4},
    {.page = 4, .target = 5},
    {.page = 5, .target = 7},
    {.page = 6, .target = 9},
    {.page = 7, .target = 8},
    {.page = 8, .target = 10},
    {.page = 9, .target = 11},
    {.page = 10, .target = 12},
    {.page = 11, .target = 13},
};

// Rig children, bottom to top.
const std::vector<Slot> kSlots = {
    {.path = "WarriorSkincolor", .part = "skin", .meaning = Frames::Never},
    {.path = "WarriorEyebrow", .part = "eyebrow", .frames = 10},
    {.path = "WarriorWatermark", .part = "watermark", .meaning = Frames::Never},
};

}  // namespace

const Character& warrior() {
  static const Character c{"Warrior", "WarriorCharacter", "Warriorpanels2", &kPages, &kSlots};
  return c;
}

}  // namespace panels
