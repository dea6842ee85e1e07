#include <algorithm>
#include <cmath>
#include <map>

#include "colour/panel_tables.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "kit.h"

namespace artgen {

namespace {

// Where things stand in the panel: it shares the items-panel container's box (648 x 372) in
// every layout. Palette tabs and Gotoitems run along the top; the containers hold the grids
// (left swatches from container x 5, right ones from x 315, rows from y 74); the target
// buttons stand on the marker's row at y 310, the random buttons at its left end.
constexpr double kPanelW = 648, kPanelH = 372;
constexpr double kContainerX = 20;
constexpr double kTargetSize = 52;  // fits the background row's steps of 60
constexpr double kTabSize = 36, kTabStep = 40;

const std::map<std::string_view, std::string> kTargetLabels = {
    {"Colorbodybutton", "Skin"},       {"CatColorbodybutton", "Skin"},    {"Colormouthbutton", "Mouth"},
    {"Colorlimbsbutton", "Limbs"},     {"Coloreyebrowbutton", "Brows"},   {"Coloreyebutton", "Eyes"},
    {"Colorstrandbutton", "Strands"},  {"Colortailbutton", "Tails"},      {"Colorstrandbutton2", "Strands"},
    {"Colortailbutton2", "Tails"},
};

const char* kPageTitles[] = {"Skin",   "Brows & eyes", "Mouth",    "Front hair", "Back hair", "Strands & tails", "Torso / full hair",
                             "Lower",  "Coat",         "Shoes",    "Bonus items", "Effect & background", "Background items",
                             "More bonus items"};

std::string target_label(const colour::TargetButton& b) {
  if (auto it = kTargetLabels.find(b.name); it != kTargetLabels.end()) return it->second;
  // Bonus and background rows read by their place in the row.
  const double step = b.page == 13 && b.name.rfind("Warrior", 0) == 0 ? 60 : 85;
  const int place = static_cast<int>(std::lround((b.marker_x - colour::kFirstMarkerX) / step)) + 1;
  return (b.page == 13 ? "BG " : "Item ") + std::to_string(place);
}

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
  for (const auto& b : colour::target_buttons())
    art.label_button(std::string(b.name), target_label(b), kTargetSize, kTargetSize, kWhite, 12);

  SymbolDef& marker = art.clip(colour::kMarker, 1);
  marker.frames[0].shapes = {round_rect(-6, -6, kTargetSize + 12, kTargetSize + 12, 10, outline(kAccent, 5))};
  // The cover takes every tap over the right grid of whichever tab is shown.
  SymbolDef& cover = art.clip(colour::kCover, 1, true);
  cover.frames[0].shapes = {rect(kContainerX + 305, 66, 300, 238, {kShade, kDark, 2}),
                            text("One colour layer", kContainerX + 455, 190, 22, kInk, 0, true)};
  art.label_button("Randomcolor1", "Random 1", 100, 26, kWhite, 14);
  art.label_button("Randomcolor2", "Random 2", 100, 26, kWhite, 14);
  art.label_button("Gotoitems", "Items", 76, kTabSize);

  SymbolDef& panel = art.clip(colour::kPanel, colour::kTargetPages, true);
  for (int page = 1; page <= colour::kTargetPages; ++page) {
    FrameDef& f = panel.frames[page - 1];
    // The face fills the box the panel measures (kPanelW + 2 × kPanelH + 2) to its edges.
    f.shapes = panel_face(kPanelW + 2, kPanelH + 2);
    f.shapes.push_back(text(kPageTitles[page - 1], kContainerX + 300, 66, 14, kDark, 0, true));
    for (const auto& t : colour::palette_tabs())
      f.items.push_back(place(std::string(t.container), std::string(t.container), kContainerX, 0));
    for (const auto& b : colour::target_buttons())
      if (b.page == page) f.items.push_back(place(std::string(b.name), std::string(b.name), b.marker_x, colour::kMarkerY));
    f.items.push_back(place(colour::kCover, colour::kCover));
    f.items.push_back(place(colour::kMarker, colour::kMarker, colour::kFirstMarkerX, colour::kMarkerY));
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
