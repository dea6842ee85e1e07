#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "kit.h"
#include "labels/labels.h"
#include "panels/characters.h"

namespace artgen {

namespace {

// The page area: a title line on top, the container's Previous, Next and Gotocolors under it.
constexpr double kWidth = 1080, kTop = 45, kBottom = 510, kMargin = 15;
constexpr double kTitleFont = 26;
constexpr double kGap = 10;  // between neighbouring buttons

struct Grid {
  int cols = 5;
  double cell_w = 210, cell_h = 100;
};

int rows_for(size_t count, int cols) { return static_cast<int>((count + cols - 1) / cols); }

// The fewest columns that leave the buttons tall enough for two lines of a readable size:
// wide buttons keep long labels on one line or two, never shrunk.
Grid grid_for(const panels::Page& page) {
  Grid g;
  for (int cols = 5; cols <= 10; ++cols) {
    int rows = rows_for(page.buttons.size(), cols);
    for (const auto& s : page.strips) rows += rows_for(std::max(s.frame1.size(), s.frame2.size()), cols);
    g.cols = cols;
    g.cell_w = (kWidth - 2 * kMargin) / cols;
    g.cell_h = std::min(100.0, (kBottom - kTop) / std::max(rows, 1));
    if (g.cell_h >= 72) break;
  }
  return g;
}

std::string label_of(const panels::Character& c, const panels::Button& b) {
  if (auto label = labels::button_label(c, b)) return *label;
  std::fprintf(stderr, "artgen: no label for %s in the labels of %s\n", std::string(b.name).c_str(), std::string(c.word).c_str());
  std::exit(2);
}

// Every button of a page and its strips shares one size of label.
double page_font(const panels::Character& c, const panels::Page& page, const Grid& g) {
  std::vector<std::string> all;
  auto add = [&](const std::vector<panels::Button>& bs) {
    for (const auto& b : bs) all.push_back(label_of(c, b));
  };
  add(page.buttons);
  for (const auto& b : page.buttons)
    if (auto back = labels::strip_back_label(c, b)) all.push_back(*back);
  for (const auto& s : page.strips) add(s.frame1), add(s.frame2);
  const double font = shared_font(all, g.cell_w - kGap, g.cell_h - kGap, 30);
  require_readable(std::string(c.word) + " page " + std::to_string(page.page) + "'s labels", font, kItemsPageScale * kColumnScale);
  return font;
}

// Lays the buttons out row by row from y0; the y below the last row.
double lay_out(Art& art, FrameDef& frame, const panels::Character& c, const std::vector<panels::Button>& buttons, double y0,
               const Grid& g, double font) {
  int i = 0;
  for (const auto& b : buttons) {
    std::string n(b.name);
    // A strip toggle's words change with its strip's frame, so the strip draws them over it.
    const bool bare = b.kind == panels::Kind::StripToggle;
    if (!art.has(n)) art.label_button(n, bare ? "" : label_of(c, b), g.cell_w - kGap, g.cell_h - kGap, kWhite, font);
    // Each button stands in the middle of its cell, so the grid keeps one margin on either side.
    frame.items.push_back(place(n, n, kMargin + kGap / 2 + (i % g.cols) * g.cell_w, y0 + (i / g.cols) * g.cell_h));
    ++i;
  }
  return y0 + rows_for(buttons.size(), g.cols) * g.cell_h;
}

// The words of the strip's toggle, drawn by the strip over the toggle (the strip lies above the
// page's buttons and takes no taps): what the toggle shows next, or that it leads back.
void label_toggle(SymbolDef& strip_art, const FrameDef& page_frame, const panels::Character& c, const panels::Page& page,
                  const panels::Strip& strip, double strip_y, const Grid& g, double font) {
  for (const auto& b : page.buttons) {
    if (b.kind != panels::Kind::StripToggle || b.strip != strip.name) continue;
    const std::optional<std::string> back = labels::strip_back_label(c, b);
    if (!back) {
      std::fprintf(stderr, "artgen: no words for %s leading back\n", std::string(b.name).c_str());
      std::exit(2);
    }
    for (const auto& p : page_frame.items) {
      if (p.name != b.name) continue;
      const std::string words[2] = {label_of(c, b), *back};
      for (int frame = 0; frame < 2; ++frame)
        for (Shape& line : label_lines(words[frame], p.x, p.y - strip_y, g.cell_w - kGap, g.cell_h - kGap, font))
          strip_art.frames[size_t(frame)].shapes.push_back(std::move(line));
    }
  }
}

}  // namespace

void build_items_panels(Art& art) {
  for (const auto* c : panels::characters()) {
    SymbolDef& panel = art.clip(std::string(c->panel), static_cast<int>(c->pages->size()));
    for (const auto& page : *c->pages) {
      FrameDef& f = panel.frames[page.page - 1];
      const std::optional<std::string> title = labels::page_title(*c, page.page);
      if (!title) {
        std::fprintf(stderr, "artgen: no title for %s page %d\n", std::string(c->word).c_str(), page.page);
        std::exit(2);
      }
      f.shapes.push_back(text(*title, kWidth / 2, 34, kTitleFont, kDark, 0, true));
      const Grid g = grid_for(page);
      const double font = page_font(*c, page, g);
      double y = lay_out(art, f, *c, page.buttons, kTop, g, font);
      for (const auto& strip : page.strips) {
        // A two-frame clip of its own, each frame with its own buttons.
        SymbolDef& s = art.clip(std::string(strip.name) + "_strip", 2);
        double h1 = lay_out(art, s.frames[0], *c, strip.frame1, 0, g, font);
        double h2 = lay_out(art, s.frames[1], *c, strip.frame2, 0, g, font);
        f.items.push_back(place(std::string(strip.name), s.name, 0, y));
        label_toggle(s, f, *c, page, strip, y, g, font);
        y += std::max(h1, h2);
      }
    }
  }
}

}  // namespace artgen
