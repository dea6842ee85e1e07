#include <algorithm>
#include <string>
#include <vector>

#include "kit.h"
#include "panels/characters.h"

namespace artgen {

namespace {

// Unscaled sizes chosen for the layout formulas. The rigs are 600 × 900; in the wide layout
// the column (tab bar, container, colour panel, toolbar) takes the rig's scale and is exactly
// as tall as a rig: 78 + 372 + 372 + 78 = 900. Its width, 648, leaves a rig its 600 beside
// the column even at the narrowest wide window (width 1.4414 × height: 1297 - 648 > 600).
constexpr double kBoxW = 648, kBoxH = 372;
constexpr double kStripH = 78;
// Portrait bars stand upright at the window's sides, their buttons a little wider than tall
// so that a word like "Settings" reads at a good size.
constexpr double kSideW = 88, kSideButtonW = 80, kSideButton = 64, kGap = 6;

// The tabs are shared: tab 1 opens each character's first page, the face, the body or the
// Cat's front hair, so its word is true of all of them.
const std::vector<std::string> kTabLabels = {"Basics", "Hair", "Clothes", "Bonus", "Scene"};

struct Tool {
  const char* name;
  const char* label;
};
const Tool kTools[] = {{"Settingbutton", "Settings"},         {"zoombutton", "Zoom"},
                       {"Clearbutton", "Clear"},              {"Randomitembutton", "Random items"},
                       {"Randomcolorbutton", "Random colours"}, {"Savepicbutton", "Save"}};

std::vector<std::string> tool_labels() {
  std::vector<std::string> all;
  for (const auto& t : kTools) all.emplace_back(t.label);
  return all;
}

// The buttons of one bar share a size of label, so no word stands out smaller than the rest.
double bar_font(const std::vector<std::string>& labels, double w, double h, double largest, double scale) {
  const double font = shared_font(labels, w, h, largest);
  require_readable("a bar's labels", font, scale);
  return font;
}

// Upright tab bar, origin at its top left.
void side_tab_bar(Art& art) {
  SymbolDef& bar = art.clip("Panels1", 1);
  const double h = 4 + 5 * kSideButton + 4 * kGap + 4;
  bar.frames[0].shapes = {round_rect(0, 0, kSideW, h, 12, fill_only(kPanel))};
  const double font = bar_font(kTabLabels, kSideButtonW, kSideButton, 20, kSideBarScale);
  for (int i = 1; i <= 5; ++i) {
    std::string b = "Panelsbutton" + std::to_string(i);
    art.label_button(b, kTabLabels[i - 1], kSideButtonW, kSideButton, kWhite, font);
    bar.frames[0].items.push_back(place(b, b, 4, 4 + (i - 1) * (kSideButton + kGap)));
  }
}

// The top of the wide layout's column.
void strip_tab_bar(Art& art) {
  SymbolDef& bar = art.clip("Panels1landscape", 1);
  bar.frames[0].shapes = {rect(0, 0, kBoxW, kStripH, fill_only(kPanel))};
  const double w = (kBoxW - 8 - 4 * 8) / 5, font = bar_font(kTabLabels, w, 66, 26, kColumnScale);
  for (int i = 1; i <= 5; ++i) {
    std::string b = "Panelsbuttonlandscape" + std::to_string(i);
    art.label_button(b, kTabLabels[i - 1], w, 66, kWhite, font);
    bar.frames[0].items.push_back(place(b, b, 4 + (i - 1) * (w + 8), 6));
  }
}

// A save button's disabled twin: the button's face in grey as a one-frame clip, so it shows
// no hover or pressed look; it still takes taps, so one lands on it and does nothing.
void disabled_save(Art& art, SymbolDef& bar, const std::string& name, double x, double y, double w, double h, double font) {
  SymbolDef& d = art.label_button(name, "Save", w, h, kShade, font);
  d.kind = SymbolDef::Kind::Clip;
  d.frames.resize(1);
  d.takes_taps = true;
  bar.frames[0].items.push_back(place(name, name, x, y));
}

// The check mark: 13 frames, drawn over the save button it answers.
void check_mark(Art& art, SymbolDef& bar, const std::string& name, double x, double y, double size) {
  SymbolDef& cm = art.clip(name, 13);
  for (int f = 0; f < 13; ++f)
    cm.frames[f].shapes = {line({size * 0.12, size * 0.55, size * 0.4, size * 0.82, size * 0.9, size * 0.18}, 0xff2e8b57,
                                float(4 + f * 0.6))};
  bar.frames[0].items.push_back(place(name, name, x, y));
}

// Upright toolbar. Its origin is at its horizontal centre: the layout keeps it at the top
// right with its centre half its width plus 10 pixels inside the window's edge.
void side_toolbar(Art& art) {
  SymbolDef& bar = art.clip("Panels3", 1);
  const double h = 4 + 6 * kSideButton + 5 * kGap + 4, left = -kSideW / 2;
  bar.frames[0].shapes = {round_rect(left, 0, kSideW, h, 12, fill_only(kPanel))};
  double save_y = 0;
  const double font = bar_font(tool_labels(), kSideButtonW, kSideButton, 20, kSideBarScale);
  for (size_t i = 0; i < std::size(kTools); ++i) {
    std::string n = kTools[i].name;
    double y = 4 + i * (kSideButton + kGap);
    art.label_button(n, kTools[i].label, kSideButtonW, kSideButton, kWhite, font);
    bar.frames[0].items.push_back(place(n, n, left + 4, y));
    save_y = y;
  }
  disabled_save(art, bar, "Savepicbuttonfalse", left + 4, save_y, kSideButtonW, kSideButton, font);
  check_mark(art, bar, "checkMark", left + 4 + (kSideButtonW - kSideButton) / 2, save_y, kSideButton);
}

// The bottom of the wide layout's column.
void strip_toolbar(Art& art) {
  SymbolDef& bar = art.clip("Panels3landscape", 1);
  bar.frames[0].shapes = {rect(0, 0, kBoxW, kStripH, fill_only(kPanel))};
  const double w = (kBoxW - 8 - 5 * 6) / 6, font = bar_font(tool_labels(), w, 66, 26, kColumnScale);
  double save_x = 0;
  for (size_t i = 0; i < std::size(kTools); ++i) {
    std::string n = std::string(kTools[i].name) + "landscape";
    double x = 4 + i * (w + 6);
    art.label_button(n, kTools[i].label, w, 66, kWhite, font);
    bar.frames[0].items.push_back(place(n, n, x, 6));
    save_x = x;
  }
  disabled_save(art, bar, "Savepicbuttonlandscapefalse", save_x, 6, w, 66, font);
  check_mark(art, bar, "checkMarklandscape", save_x + (w - 66) / 2, 6, 66);
}

// The items-panel container: the six panels fill the box; the page buttons sit in the band
// below the pages' buttons.
void container(Art& art) {
  SymbolDef& box = art.clip("Panels2", 1);
  // The box measures exactly kBoxW × kBoxH. Its face is the colour panel's, 2 larger each
  // way: the narrow layouts give the box that panel's scale and place, where the face has to
  // reach the window's right and bottom edges as that panel does.
  box.frames[0].shapes = {rect(0, 0, kBoxW, kBoxH, fill_only(kPanel))};
  for (const Shape& s : panel_face(kBoxW + 2, kBoxH + 2)) box.frames[0].shapes.push_back(bleed(s));
  for (const auto* c : panels::characters()) {
    std::string panel(c->panel);
    box.frames[0].items.push_back(place(panel, panel, 0, 0, kItemsPageScale));
  }
  art.label_button("Previousbutton", "<", 70, 40);
  art.label_button("Nextbutton", ">", 70, 40);
  art.label_button("Gotocolors", "Colours", 140, 40);
  box.frames[0].items.push_back(place("Previousbutton", "Previousbutton", 6, kBoxH - 44));
  box.frames[0].items.push_back(place("Nextbutton", "Nextbutton", kBoxW - 76, kBoxH - 44));
  box.frames[0].items.push_back(place("Gotocolors", "Gotocolors", (kBoxW - 140) / 2, kBoxH - 44));
}

}  // namespace

void build_bars(Art& art) {
  side_tab_bar(art);
  strip_tab_bar(art);
  side_toolbar(art);
  strip_toolbar(art);
  container(art);
}

}  // namespace artgen
