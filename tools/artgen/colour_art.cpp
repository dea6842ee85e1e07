#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "colour/panel_tables.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "kit.h"
#include "labels/labels.h"

namespace artgen {

namespace {

// Where things stand in the panel: it shares the items-panel container's box (648 x 372) in
// every layout. Palette tabs and Gotoitems run along the top; the containers hold the grids
// (left swatches from container x 5, right ones from x 315, rows from y 74); the target
// buttons stand on the marker's row at y 310, the random buttons at its left end.
constexpr double kPanelW = 648, kPanelH = 372;
constexpr double kContainerX = 20;
// Target buttons are as wide as their row's steps of 85 allow; the Warrior's scenery row
// steps by 60 and keeps to that.
constexpr double kTargetW = 76, kNarrowTargetW = 52, kTargetH = 52;
constexpr double kTabSize = 36, kTabStep = 40;
constexpr double kTargetFont = 14, kHeadingFont = 18;

// What each target button picks, in words that fit it. Bonus items read by their group, as on
// the items pages (Item A is group 1), but for a group with a short name of its own on the one
// character the button serves; the Warrior's scenery row is numbered under its heading.
const std::map<std::string_view, std::string> kTargetLabels = {
    {"Colorbodybutton", "Skin"},           {"CatColorbodybutton", "Fur"},       {"Colormouthbutton", "Lips"},
    {"Colorlimbsbutton", "Arms & legs"},   {"Coloreyebrowbutton", "Brows"},     {"Coloreyebutton", "Eyes"},
    {"Colorstrandbutton", "Strands"},      {"Colortailbutton", "Tails"},        {"Colorstrandbutton2", "Strands"},
    {"Colortailbutton2", "Tails"},
    {"WarriorColorbonusitembutton1", "Item A"}, {"WarriorColorbonusitembutton2", "Item B"},
    {"WarriorColorbonusitembutton3", "Item C"}, {"WarriorColorbonusitembutton4", "Gloves"},
    {"EmpressColorbonusitembutton1", "Item A"}, {"EmpressColorbonusitembutton2", "Gloves"},
    {"EmpressColorbonusitembutton3", "Item C"}, {"EmpressColorbonusitembutton4", "Item D"},
    {"NobleColorbonusitembutton1", "Item A"},   {"NobleColorbonusitembutton2", "Item B"},
    {"NobleColorbonusitembutton3", "Item C"},   {"ScienceColorbonusitembutton2", "Item B"},
    {"ScienceColorbonusitembutton3", "Item C"}, {"AssassinColorbonusitembutton1", "Item A"},
    {"NobleColorbonusitembutton4", "Item D"},   {"NobleColorbonusitembutton5", "Gloves"},
    {"Warriorcolorbackgroundbutton1", "1"}, {"Warriorcolorbackgroundbutton2", "2"}, {"Warriorcolorbackgroundbutton3", "3"},
    {"Warriorcolorbackgroundbutton4", "4"}, {"Warriorcolorbackgroundbutton5", "5"}, {"Warriorcolorbackgroundbutton6", "6"},
    {"Warriorcolorbackgroundbutton7", "7"}, {"Warriorcolorbackgroundbutton8", "8"},
    {"Empresscolorbackgroundbutton1", "Picture"}, {"Empresscolorbackgroundbutton2", "Scenery A"},
    {"Empresscolorbackgroundbutton3", "Scenery B"},
};

const std::string& target_label(const colour::TargetButton& b) {
  if (auto it = kTargetLabels.find(b.name); it != kTargetLabels.end()) return it->second;
  std::fprintf(stderr, "artgen: no label for the target button %s\n", std::string(b.name).c_str());
  std::exit(2);
}

double target_width(const colour::TargetButton& b) { return b.name.rfind("Warriorcolorbackground", 0) == 0 ? kNarrowTargetW : kTargetW; }

// A palette tab shows its palette: the most vivid colour of its scheme (the middle one of a
// scheme of greys), as the picker reads it.
uint32_t palette_colour(std::string_view scheme) {
  corvane::utils::CvnColorpicker probe(5);
  probe.AddColorsFromScheme(std::string(scheme));
  const auto& colours = probe.colors();
  if (colours.empty()) return kMid;
  size_t pick = colours.size() / 2;
  double best = 0;
  for (size_t k = 0; k < colours.size(); ++k) {
    const auto& t = colours[k];
    const double chroma = std::max({t.rm, t.gm, t.bm}) - std::min({t.rm, t.gm, t.bm});
    if (chroma > best + 1e-9) best = chroma, pick = k;
  }
  auto ch = [](double m) { return static_cast<uint32_t>(std::lround(std::clamp(m, 0.0, 1.0) * 255)); };
  const rt::ColourTransform& t = colours[pick];
  return 0xff000000u | ch(t.rm) << 16 | ch(t.gm) << 8 | ch(t.bm);
}

}  // namespace

void build_colour_panel(Art& art) {
  for (const auto& t : colour::palette_tabs()) {
    // A faint bed under each grid, so an empty place reads as part of the palette.
    SymbolDef& box = art.clip(std::string(t.container), 1);
    box.frames[0].shapes = {rect(0, 70, 290, 230, fill_only(kLight)), rect(310, 70, 290, 230, fill_only(kLight))};
    art.button(std::string(t.button), {round_rect(0, 0, kTabSize, kTabSize, 6, {palette_colour(t.scheme), kDark, 2})});
  }
  for (const auto& b : colour::target_buttons()) {
    const std::string& label = target_label(b);
    require_readable("the target button " + std::string(b.name), shared_font({label}, target_width(b), kTargetH, kTargetFont),
                     kColumnScale);
    art.label_button(std::string(b.name), label, target_width(b), kTargetH, kWhite, kTargetFont);
  }

  SymbolDef& marker = art.clip(colour::kMarker, 1);
  marker.frames[0].shapes = {round_rect(-6, -6, kTargetW + 12, kTargetH + 12, 10, outline(kAccent, 5))};
  // The cover takes every tap over the right grid of whichever tab is shown.
  SymbolDef& cover = art.clip(colour::kCover, 1, true);
  cover.frames[0].shapes = {rect(kContainerX + 305, 66, 300, 238, {kShade, kDark, 2}),
                            text("One colour layer", kContainerX + 455, 190, 22, kInk, 0, true)};
  // Each gives a random colour from its grid: the arrow points to it.
  art.label_button("Randomcolor1", "Random \u2190", 100, 26, kWhite, 14);
  art.label_button("Randomcolor2", "Random \u2192", 100, 26, kWhite, 14);
  art.label_button("Gotoitems", "Items", 76, kTabSize);

  SymbolDef& panel = art.clip(colour::kPanel, colour::kTargetPages, true);
  for (int page = 1; page <= colour::kTargetPages; ++page) {
    FrameDef& f = panel.frames[page - 1];
    // The face fills the box the panel measures (kPanelW + 2 × kPanelH + 2) to its edges.
    f.shapes = panel_face(kPanelW + 2, kPanelH + 2);
    f.shapes.push_back(text(std::string(labels::colour_heading(page)), kContainerX + 300, 60, kHeadingFont, kDark, 0, true));
    for (const auto& t : colour::palette_tabs())
      f.items.push_back(place(std::string(t.container), std::string(t.container), kContainerX, 0));
    // The ring lies under the target buttons: around the scenery row's narrow buttons it runs
    // beneath the neighbours instead of across their labels.
    f.items.push_back(place(colour::kMarker, colour::kMarker, colour::kFirstMarkerX, colour::kMarkerY));
    for (const auto& b : colour::target_buttons())
      if (b.page == page) f.items.push_back(place(std::string(b.name), std::string(b.name), b.marker_x, colour::kMarkerY));
    f.items.push_back(place(colour::kCover, colour::kCover));
    for (const auto& t : colour::palette_tabs()) {
      const int i = t.tab - 1;
      f.items.push_back(place(std::string(t.button), std::string(t.button), 6 + i * kTabStep, 6));
    }
    f.items.push_back(place("Randomcolor1", "Randomcolor1", 8, 312));
    f.items.push_back(place("Randomcolor2", "Randomcolor2", 8, 342));
    f.items.push_back(place("Gotoitems", "Gotoitems", kPanelW - 82, 6));
  }
}

}  // namespace artgen
