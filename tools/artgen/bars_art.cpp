#include "kit.h"
#include "panels/characters.h"

namespace artgen {

namespace {

void tab_bar(Art& art, const std::string& name, const std::string& stem, bool vertical) {
  SymbolDef& bar = art.clip(name, 1);
  const char* labels[] = {"Face", "Hair", "Clothes", "Bonus", "Scene"};
  bar.frames[0].shapes = {rect(0, 0, vertical ? 400 : 1080, vertical ? 110 : 120, fill_only(kPanel))};
  for (int i = 1; i <= 5; ++i) {
    std::string b = stem + std::to_string(i);
    double w = vertical ? 76 : 200;
    art.label_button(b, labels[i - 1], w, 100);
    bar.frames[0].items.push_back(place(b, b, 8 + (i - 1) * (w + (vertical ? 4 : 14)), 5));
  }
}

void toolbar(Art& art, const std::string& name, const std::string& suffix, bool vertical) {
  SymbolDef& bar = art.clip(name, 1);
  double w = vertical ? 400 : 1080;
  bar.frames[0].shapes = {rect(0, 0, w, 120, fill_only(kPanel))};
  const std::vector<std::pair<std::string, std::string>> tools = {
      {"Settingbutton", "Settings"}, {"zoombutton", "Zoom"},       {"Clearbutton", "Clear"},
      {"Randomitembutton", "Items?"}, {"Randomcolorbutton", "Colours?"}, {"Savepicbutton", "Save"}};
  double bw = (w - 14) / 6 - 8;
  for (size_t i = 0; i < tools.size(); ++i) {
    std::string n = tools[i].first + suffix;
    art.label_button(n, tools[i].second, bw, 100);
    bar.frames[0].items.push_back(place(n, n, 10 + i * (bw + 8), 10));
  }
  std::string off = "Savepicbutton" + suffix + "false";
  art.label_button(off, "Save", bw, 100, kShade);
  bar.frames[0].items.push_back(place(off, off, 10 + 5 * (bw + 8), 10));
  std::string check = "checkMark" + suffix;
  SymbolDef& cm = art.clip(check, 13);
  for (int f = 0; f < 13; ++f)
    cm.frames[f].shapes = {line({0, 30, 25, 55, 70, 0}, 0xff2e8b57, float(4 + f))};
  bar.frames[0].items.push_back(place(check, check, 10 + 5 * (bw + 8) + bw / 2 - 35, -70));
}

}  // namespace

void build_bars(Art& art) {
  tab_bar(art, "Panels1", "Panelsbutton", false);
  tab_bar(art, "Panels1landscape", "Panelsbuttonlandscape", true);
  toolbar(art, "Panels3", "", false);
  toolbar(art, "Panels3landscape", "landscape", true);

  SymbolDef& box = art.clip("Panels2", 1);
  box.frames[0].shapes = {rect(0, 0, 1080, 620, {kPanel, kDark, 2})};
  for (const auto* c : panels::characters()) box.frames[0].items.push_back(place(std::string(c->panel), std::string(c->panel), 0, 0));
  art.label_button("Previousbutton", "<", 90, 90);
  art.label_button("Nextbutton", ">", 90, 90);
  art.label_button("Gotocolors", "Colours", 200, 80);
  box.frames[0].items.push_back(place("Previousbutton", "Previousbutton", 10, 520));
  box.frames[0].items.push_back(place("Nextbutton", "Nextbutton", 980, 520));
  box.frames[0].items.push_back(place("Gotocolors", "Gotocolors", 440, 525));
}

}  // namespace artgen
