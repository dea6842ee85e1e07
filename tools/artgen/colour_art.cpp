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
// (left swatches from container x 5, right ones from x 315, rows from y 74) under the
// heading row, which holds the random buttons; the target buttons stand on the marker's row
// at y 310.
constexpr double kPanelW = 648, kPanelH = 372;
constexpr double kContainerX = 20;
// Target buttons are as wide as their row's steps of 85 allow; the Warrior's scenery row
// steps by 60 and keeps to that. Rows of both steps start at the marker's place, so every
// button is centred kMarkCentre right of its place, and the marker marks that centre: one
// marker then fits buttons of either width and reaches no neighbour.
constexpr double kTargetW = 78, kNarrowTargetW = 56, kTargetH = 52, kMarkCentre = 28;
constexpr double kTabSize = 36, kTabStep = 40;
constexpr double kTargetFont = 14, kHeadingFont = 18, kGridFont = 14;

// What each target button picks, in the words of the items page that puts the part on. A
// button that serves several characters names what they share: the second and third bonus
// groups of Science, the Cat and the Assassin are lettered alike on their items pages.
const std::map<std::string_view, std::string> kTargetLabels = {
    {"Colorbodybutton", "Skin"},           {"CatColorbodybutton", "Fur"},       {"Colormouthbutton", "Lips"},
    {"Colorlimbsbutton", "Arms & legs"},   {"Coloreyebrowbutton", "Brows"},     {"Coloreyebutton", "Eyes"},
    {"Colorstrandbutton", "Strands"},      {"Colortailbutton", "Tails"},        {"Colorstrandbutton2", "Strands"},
    {"Colortailbutton2", "Tails"},
    {"WarriorColorbonusitembutton1", "Helmet"}, {"WarriorColorbonusitembutton2", "Weapon"},
    {"WarriorColorbonusitembutton3", "Shield"}, {"WarriorColorbonusitembutton4", "Gloves"},
    {"EmpressColorbonusitembutton1", "Necklace"}, {"EmpressColorbonusitembutton2", "Gloves"},
    {"EmpressColorbonusitembutton3", "Wings"},    {"EmpressColorbonusitembutton4", "Crown"},
    {"NobleColorbonusitembutton1", "Hat"},        {"NobleColorbonusitembutton2", "Earrings"},
    {"NobleColorbonusitembutton3", "Necklace"},   {"ScienceColorbonusitembutton2", "Item A"},
    {"ScienceColorbonusitembutton3", "Item B"},   {"AssassinColorbonusitembutton1", "Mask"},
    {"NobleColorbonusitembutton4", "Staff"},      {"NobleColorbonusitembutton5", "Gloves"},
    {"Warriorcolorbackgroundbutton1", "Flags"}, {"Warriorcolorbackgroundbutton2", "Pillars"},
    {"Warriorcolorbackgroundbutton3", "Grass"}, {"Warriorcolorbackgroundbutton4", "Birds"},
    {"Warriorcolorbackgroundbutton5", "Tree"},  {"Warriorcolorbackgroundbutton6", "Fence"},
    {"Warriorcolorbackgroundbutton7", "Torch"}, {"Warriorcolorbackgroundbutton8", "Daisy"},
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
    art.label_button(std::string(b.name), label, target_width(b), kTargetH, kWhite, kTargetFont,
                     kMarkCentre - target_width(b) / 2);
  }

  // Bars above and below the marked button's middle, in the gaps around the row: as narrow as
  // the narrowest button, so they mark one button of either row and touch no neighbour.
  SymbolDef& marker = art.clip(colour::kMarker, 1);
  constexpr double kBarW = 40, kBar = 5;
  marker.frames[0].shapes = {round_rect(kMarkCentre - kBarW / 2, -3 - kBar, kBarW, kBar, 2.5, fill_only(kAccent)),
                             round_rect(kMarkCentre - kBarW / 2, kTargetH + 3, kBarW, kBar, 2.5, fill_only(kAccent))};
  // The cover takes every tap over the right grid of whichever tab is shown.
  SymbolDef& cover = art.clip(colour::kCover, 1, true);
  cover.frames[0].shapes = {rect(kContainerX + 305, 66, 300, 238, {kShade, kDark, 2}),
                            text("One colour layer", kContainerX + 455, 190, 22, kInk, 0, true)};
  // Each gives a random colour from the grid under it and names that grid, over its outer
  // corner; the page's heading stands between them.
  constexpr double kRandomY = 44, kRandomH = 24, kEdge = 6, kHeadingGap = 6;
  auto random_button = [&](const char* name, const std::string& label) {
    const double w = ink_width(label) * kGridFont + 28;  // room for the label's side margins
    require_readable(std::string("the random button ") + name, shared_font({label}, w, kRandomH, kGridFont), kColumnScale);
    art.label_button(name, label, w, kRandomH, kWhite, kGridFont);
    return w;
  };
  const double main_w = random_button("Randomcolor1", "Random main colour");
  const double second_w = random_button("Randomcolor2", "Random second colour");
  const double heading_x0 = kEdge + main_w + kHeadingGap, heading_x1 = kPanelW - kEdge - second_w - kHeadingGap;
  art.label_button("Gotoitems", "Items", 76, kTabSize);

  SymbolDef& panel = art.clip(colour::kPanel, colour::kTargetPages, true);
  for (int page = 1; page <= colour::kTargetPages; ++page) {
    FrameDef& f = panel.frames[page - 1];
    // The face fills the box the panel measures (kPanelW + 2 × kPanelH + 2) to its edges.
    f.shapes = panel_face(kPanelW + 2, kPanelH + 2);
    // A heading too long for the room between the random buttons shrinks to fit it.
    const std::string heading(labels::colour_heading(page));
    const double heading_font = std::min(kHeadingFont, (heading_x1 - heading_x0) / ink_width(heading));
    require_readable("the heading of target page " + std::to_string(page), heading_font, kColumnScale);
    f.shapes.push_back(text(heading, (heading_x0 + heading_x1) / 2, 62, heading_font, kDark, 0, true));
    for (const auto& t : colour::palette_tabs())
      f.items.push_back(place(std::string(t.container), std::string(t.container), kContainerX, 0));
    f.items.push_back(place(colour::kMarker, colour::kMarker, colour::kFirstMarkerX, colour::kMarkerY));
    for (const auto& b : colour::target_buttons())
      if (b.page == page) f.items.push_back(place(std::string(b.name), std::string(b.name), b.marker_x, colour::kMarkerY));
    f.items.push_back(place(colour::kCover, colour::kCover));
    for (const auto& t : colour::palette_tabs()) {
      const int i = t.tab - 1;
      f.items.push_back(place(std::string(t.button), std::string(t.button), 6 + i * kTabStep, 6));
    }
    f.items.push_back(place("Randomcolor1", "Randomcolor1", kEdge, kRandomY));
    f.items.push_back(place("Randomcolor2", "Randomcolor2", kPanelW - kEdge - second_w, kRandomY));
    f.items.push_back(place("Gotoitems", "Gotoitems", kPanelW - 82, 6));
  }
}

}  // namespace artgen
