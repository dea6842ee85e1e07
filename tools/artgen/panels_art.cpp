#include "kit.h"
#include "panels/characters.h"

namespace artgen {

namespace {

std::string label_of(const panels::Button& b, const std::string& word) {
  std::string n(b.name);
  if (n.rfind(word, 0) == 0) n = n.substr(word.size());
  return n;
}

// Buttons in rows of six across the panel.
void lay_out(Art& art, FrameDef& frame, const std::vector<panels::Button>& buttons, const std::string& word, double y0) {
  int i = 0;
  for (const auto& b : buttons) {
    std::string n(b.name);
    if (!art.has(n)) art.label_button(n, label_of(b, word), 165, 90);
    frame.items.push_back(place(n, n, 15 + (i % 6) * 175, y0 + (i / 6) * 100));
    ++i;
  }
}

}  // namespace

void build_items_panels(Art& art) {
  for (const auto* c : panels::characters()) {
    const std::string word(c->word);
    SymbolDef& panel = art.clip(std::string(c->panel), static_cast<int>(c->pages->size()));
    for (const auto& page : *c->pages) {
      FrameDef& f = panel.frames[page.page - 1];
      f.shapes.push_back(text(word + " page " + std::to_string(page.page), 540, 30, 26, kDark));
      lay_out(art, f, page.buttons, word, 45);
      for (const auto& strip : page.strips) {
        SymbolDef& s = art.clip(std::string(strip.name) + "_strip", 2);
        lay_out(art, s.frames[0], strip.frame1, word, 0);
        lay_out(art, s.frames[1], strip.frame2, word, 0);
        f.items.push_back(place(std::string(strip.name), s.name, 0, 45 + 100 * ((page.buttons.size() + 5) / 6)));
      }
    }
  }
}

}  // namespace artgen
