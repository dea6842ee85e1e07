// The fifty hidden pickers: complete swatch pickers on "AllColors" that are never shown. Asking
// one for a random colour clicks one of its swatches, so a random colour takes the path of a
// tapped swatch: the picker's handler copies that swatch's colour onto the visible character.
#include "actions/hidden_pickers.h"

#include <memory>
#include <string_view>
#include <vector>

#include "actions/actions.h"
#include "actions/tables.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "shell/startup_hooks.h"
#include "shell/visible.h"

namespace actions {

namespace {

using corvane::utils::CvnColorpicker;

struct HiddenPickerRow {
  std::string_view picker;
  int columns;
  std::string_view handler;
};

// In build order; the columns only arrange swatches that are never drawn.
const std::vector<HiddenPickerRow> kHiddenPickers = {
    {"Background2colors", 16, "Background2color"},
    {"Effectcolors", 16, "Effectcolor"},
    {"Background3part1colors", 16, "Background3part1color"},
    {"Background3part2colors", 16, "Background3part2color"},
    {"Background3part3colors", 16, "Background3part3color"},
    {"Background3part4colors", 16, "Background3part4color"},
    {"Background3part5colors", 16, "Background3part5color"},
    {"Background3part6colors", 16, "Background3part6color"},
    {"Background3part7colors", 16, "Background3part7color"},
    {"Background3part8colors", 16, "Background3part8color"},
    {"Background3part9colors", 16, "Background3part9color"},
    {"Mouthcolors", 16, "Mouthcolor"},
    {"Eyebrowcolors", 16, "Eyebrowcolor"},
    {"Eye2colors", 16, "Eye2color"},
    {"Eye3colors", 16, "Eye3color"},
    {"Skin1colors", 16, "Skin1color"},
    {"Hairfront1colors", 16, "Hairfront1color"},
    {"Hairfront2colors", 16, "Hairfront2color"},
    {"Hairback1colors", 18, "Hairback1color"},
    {"Hairback2colors", 18, "Hairback2color"},
    {"Hairstrand2colors", 18, "Hairstrand2color"},
    {"Hairstrand1colors", 18, "Hairstrand1color"},
    {"Hairtail2colors", 18, "Hairtail2color"},
    {"Hairtail1colors", 18, "Hairtail1color"},
    {"Hairfull1colors", 18, "Hairfull1color"},
    {"Hairfull2colors", 18, "Hairfull2color"},
    {"Torso1colors", 16, "Torso1color"},
    {"Torso2colors", 16, "Torso2color"},
    {"Bottomwear1colors", 16, "Bottomwear1color"},
    {"Bottomwear2colors", 16, "Bottomwear2color"},
    {"Coat1colors", 16, "Coat1color"},
    {"Coat2colors", 16, "Coat2color"},
    {"Shoe1colors", 18, "Shoe1color"},
    {"Shoe2colors", 18, "Shoe2color"},
    {"Bonusitem11colors", 16, "Bonusitem11color"},
    {"Bonusitem22colors", 16, "Bonusitem22color"},
    {"Bonusitem3colors", 16, "Bonusitem3color"},
    {"Bonusitem4colors", 16, "Bonusitem4color"},
    {"Bonusitem5colors", 16, "Bonusitem5color"},
    {"Bonusitem6colors", 16, "Bonusitem6color"},
    {"Bonusitem7colors", 16, "Bonusitem7color"},
    {"Bonusitem8colors", 16, "Bonusitem8color"},
    {"Bonusitem9colors", 16, "Bonusitem9color"},
    {"Bonusitem10colors", 16, "Bonusitem10color"},
    {"Patreon1colors", 16, "Patreon1color"},
    {"Patreon2colors", 16, "Patreon2color"},
    {"Patreon3colors", 16, "Patreon3color"},
    {"Patreon4colors", 16, "Patreon4color"},
    {"Limb1colors", 16, "Limb1color"},
    {"Limb2colors", 16, "Limb2color"},
};

// The pickers the random-colours action asks, in its order. The Empress's special bonus items
// (the Patreon pickers) keep their colours through it.
const std::vector<std::string_view> kRandomColoursOrder = {
    "Background2colors",      "Effectcolors",           "Background3part1colors", "Background3part2colors",
    "Background3part3colors", "Background3part4colors", "Background3part5colors", "Background3part6colors",
    "Background3part7colors", "Background3part8colors", "Background3part9colors", "Mouthcolors",
    "Eyebrowcolors",          "Eye2colors",             "Eye3colors",             "Skin1colors",
    "Hairfront1colors",       "Hairfront2colors",       "Hairback1colors",        "Hairback2colors",
    "Hairstrand1colors",      "Hairstrand2colors",      "Hairtail1colors",        "Hairtail2colors",
    "Torso1colors",           "Torso2colors",           "Bottomwear1colors",      "Bottomwear2colors",
    "Coat1colors",            "Coat2colors",            "Shoe1colors",            "Shoe2colors",
    "Bonusitem11colors",      "Bonusitem22colors",      "Bonusitem3colors",       "Bonusitem4colors",
    "Bonusitem5colors",       "Bonusitem6colors",       "Bonusitem7colors",       "Bonusitem8colors",
    "Bonusitem9colors",       "Bonusitem10colors",      "Hairfull1colors",        "Hairfull2colors",
    "Limb1colors",            "Limb2colors",
};

struct HiddenPickers {
  std::vector<std::unique_ptr<CvnColorpicker>> pickers;  // parallel to kHiddenPickers once built
  // Set by a handler that ended at a failed step; the click that ran it cannot return it.
  bool handler_failed = false;
};

const PickerCell* cell_of(const CharacterActions& rows, std::string_view handler) {
  for (const auto& cell : rows.picker_cells)
    if (cell.handler == handler) return &cell;
  return nullptr;
}

// Only the characters that have a cell for this handler are tested; the first visible one
// takes the colour on every slot of its cell.
bool colour_visible(app::AppContext& ctx, std::string_view handler, const rt::Event& e) {
  if (!e.current_target) return false;
  const rt::ColourTransform colour = e.current_target->colour();
  for (const auto* rows : character_actions()) {
    const PickerCell* cell = cell_of(*rows, handler);
    if (!cell) continue;
    rt::Clip* rig = shell::rig_of(ctx, *rows->character);
    if (!rig || !rig->visible()) continue;
    for (SlotPath p : cell->slots) {
      rt::Clip* slot = rig->path(p);
      if (!slot) return false;
      slot->set_colour(colour);
    }
    return true;
  }
  return true;
}

}  // namespace

void build_hidden_pickers(app::AppContext& ctx) {
  auto& state = ctx.state<HiddenPickers>();
  auto* c = &ctx;
  for (const auto& row : kHiddenPickers) {
    auto picker = std::make_unique<CvnColorpicker>(row.columns, ctx.services().random);
    picker->AddColorsFromScheme("AllColors");
    std::string_view handler = row.handler;
    picker->AddButtonEventhandlers(rt::make_handler(std::string(handler), [c, handler](rt::Event& e) {
      if (!colour_visible(*c, handler, e)) c->state<HiddenPickers>().handler_failed = true;
    }));
    state.pickers.push_back(std::move(picker));
  }
}

CvnColorpicker* hidden_picker(app::AppContext& ctx, std::string_view name) {
  auto& pickers = ctx.state<HiddenPickers>().pickers;
  for (size_t i = 0; i < pickers.size() && i < kHiddenPickers.size(); ++i)
    if (kHiddenPickers[i].picker == name) return pickers[i].get();
  return nullptr;
}

bool ask_for_random_colour(app::AppContext& ctx, CvnColorpicker& picker) {
  auto& state = ctx.state<HiddenPickers>();
  state.handler_failed = false;
  picker.SetRandomColor();
  return !state.handler_failed;
}

// One draw per picker whatever character is visible; a picker whose part the character lacks
// draws and colours nothing.
bool executeaction3(app::AppContext& ctx) {
  for (std::string_view name : kRandomColoursOrder) {
    CvnColorpicker* picker = hidden_picker(ctx, name);
    if (!picker || !ask_for_random_colour(ctx, *picker)) return false;
  }
  return hide_confirm_box(ctx);
}

}  // namespace actions
