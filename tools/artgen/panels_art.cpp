#include <algorithm>
#include <cmath>

#include "kit.h"
#include "panels/characters.h"

namespace artgen {

namespace {

// The page area: a title line on top, the container's Previous, Next and Gotocolors under it.
constexpr double kWidth = 1080, kTop = 45, kBottom = 510, kMargin = 15;

std::string without(std::string s, const std::string& part) {
  for (size_t at; (at = s.find(part)) != std::string::npos;) s.erase(at, part.size());
  return s;
}

// "WarriorNosebutton3" reads "Nose 3"; kinds without a variant say what they do.
std::string label_of(const panels::Button& b, const std::string& word, int random_no, int randoms) {
  std::string n(b.name);
  if (n.rfind(word, 0) == 0) n = n.substr(word.size());
  size_t at = n.rfind("button");
  std::string stem = at == std::string::npos ? n : n.substr(0, at);
  std::string number = at == std::string::npos ? "" : n.substr(at + 6);
  switch (b.kind) {
    case panels::Kind::Random:
    case panels::Kind::RandomEach:
      return randoms > 1 ? "Random " + std::to_string(random_no) : "Random";
    case panels::Kind::Visibility:
      return without(stem, "visibility") + " on/off";
    case panels::Kind::Swap:
      return "Swap " + without(without(stem, "swap"), "Swap");
    case panels::Kind::StripToggle:
      return stem + " more";
    default:
      return number.empty() ? stem : stem + " " + number;
  }
}

struct Grid {
  int cols = 6;
  double cell_w = 175, cell_h = 100;
};

int rows_for(size_t count, int cols) { return static_cast<int>((count + cols - 1) / cols); }

// The widest grid that keeps its buttons tall enough to read, fitting the page area.
Grid grid_for(const panels::Page& page) {
  Grid g;
  for (int cols = 6; cols <= 10; ++cols) {
    int rows = rows_for(page.buttons.size(), cols);
    for (const auto& s : page.strips) rows += rows_for(std::max(s.frame1.size(), s.frame2.size()), cols);
    g.cols = cols;
    g.cell_w = (kWidth - 2 * kMargin) / cols;
    g.cell_h = std::min(100.0, (kBottom - kTop) / std::max(rows, 1));
    if (g.cell_h >= 60) break;
  }
  return g;
}

// Lays the buttons out row by row from y0; the y below the last row.
double lay_out(Art& art, FrameDef& frame, const std::vector<panels::Button>& buttons, const std::string& word, double y0,
               const Grid& g) {
  int randoms = 0, random_no = 0;
  for (const auto& b : buttons) randoms += b.kind == panels::Kind::Random || b.kind == panels::Kind::RandomEach;
  int i = 0;
  for (const auto& b : buttons) {
    std::string n(b.name);
    if (b.kind == panels::Kind::Random || b.kind == panels::Kind::RandomEach) ++random_no;
    if (!art.has(n)) {
      // Bold glyphs run about 0.62 of the font size wide; the label keeps clear of the edges.
      std::string label = label_of(b, word, random_no, randoms);
      double w = g.cell_w - 10, h = g.cell_h - 10;
      double font = std::min(h * 0.4, (w - 16) / (0.62 * std::max<size_t>(label.size(), 1)));
      art.label_button(n, label, w, h, kWhite, font);
    }
    frame.items.push_back(place(n, n, kMargin + (i % g.cols) * g.cell_w, y0 + (i / g.cols) * g.cell_h));
    ++i;
  }
  return y0 + rows_for(buttons.size(), g.cols) * g.cell_h;
}

}  // namespace

void build_items_panels(Art& art) {
  for (const auto* c : panels::characters()) {
    const std::string word(c->word);
    SymbolDef& panel = art.clip(std::string(c->panel), static_cast<int>(c->pages->size()));
    for (const auto& page : *c->pages) {
      FrameDef& f = panel.frames[page.page - 1];
      f.shapes.push_back(text(word + " page " + std::to_string(page.page), kWidth / 2, 32, 26, kDark));
      Grid g = grid_for(page);
      double y = lay_out(art, f, page.buttons, word, kTop, g);
      for (const auto& strip : page.strips) {
        // A two-frame clip of its own, each frame with its own buttons.
        SymbolDef& s = art.clip(std::string(strip.name) + "_strip", 2);
        double h1 = lay_out(art, s.frames[0], strip.frame1, word, 0, g);
        double h2 = lay_out(art, s.frames[1], strip.frame2, word, 0, g);
        f.items.push_back(place(std::string(strip.name), s.name, 0, y));
        y += std::max(h1, h2);
      }
    }
  }
}

}  // namespace artgen
