#include "backdrop.h"

namespace artgen {

namespace {

// How far the backdrop reaches past the box on each side, in the box's units. The layout pass
// scales the overlay holder to 70 % of the window's width (or, in the wide layout, its
// height), so the window's long side runs about 1,100 units per step of its aspect ratio: this
// covers windows of an aspect ratio beyond 100 to 1, yet stays, drawn at the scale of any
// window a screen holds, far inside the range of cairo's fixed-point coordinates.
constexpr double kReach = 100000;
constexpr uint32_t kDim = 0x80000000;  // black at half opacity

}  // namespace

void add_backdrop(Art& art, SymbolDef& box) {
  FrameDef& frame = box.frames[0];
  rt::Rect face;
  for (const Shape& s : frame.shapes)
    if (!s.bleed) face.unite(s.bounds);
  const double x0 = face.x0 - kReach, y0 = face.y0 - kReach, x1 = face.x1 + kReach, y1 = face.y1 + kReach;
  // Below the face, and left out of the box's size, so the layout pass places the box as before.
  frame.shapes.insert(frame.shapes.begin(), bleed(rect(x0, y0, x1 - x0, y1 - y0, fill_only(kDim))));

  // A button of nothing but a hit area: hovering or pressing it changes no pixel, so it costs
  // no redraw. Four bands around the face leave a tap on the face to the box itself.
  SymbolDef& taps = art.clip(box.name + "backdrop", 4);
  taps.kind = SymbolDef::Kind::Button;
  const Style hit = fill_only(0xff000000);
  taps.frames[3].shapes = {rect(x0, y0, x1 - x0, face.y0 - y0, hit), rect(x0, face.y1, x1 - x0, y1 - face.y1, hit),
                           rect(x0, face.y0, face.x0 - x0, face.height(), hit),
                           rect(face.x1, face.y0, x1 - face.x1, face.height(), hit)};
  frame.items.insert(frame.items.begin(), place("backdrop", taps.name));
}

}  // namespace artgen
