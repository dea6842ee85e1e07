#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Path opcodes in Shape::path, each followed by its coordinates.
enum PathOp : int { kMove = 0, kLine = 1, kCubic = 2, kClose = 3 };
// How many coordinates follow an opcode, or -1 for a value that is no opcode. Compared as it is
// stored: a value read from a file may lie far outside int's range.
int coordinates_after(float op);

// One drawn item of a frame: a vector path or a line of text. Colours are 0xAARRGGBB.
struct Shape {
  enum class Kind { Path, Text } kind = Kind::Path;
  std::vector<float> path;  // opcode, coordinates, opcode, ...
  bool has_fill = false, has_stroke = false;
  uint32_t fill = 0xffffffff, stroke = 0xff000000;
  float stroke_width = 1;
  // Text: drawn with its baseline centre (align 0), left (-1) or right (+1) at x, y.
  std::string text;
  float x = 0, y = 0, font_size = 12;
  int align = 0;
  bool bold = false;
  // Drawn, but left out of its clip's size: art that runs past the box the layout places,
  // such as a panel's face reaching a window edge its box falls just short of.
  bool bleed = false;
  Rect bounds;  // computed when loaded; a bleeding shape's too, so redraws cover it
};

struct Placement {
  std::string name;    // instance name, may be empty for anonymous items
  std::string symbol;  // symbol it instantiates
  double x = 0, y = 0, sx = 1, sy = 1, alpha = 1;
  bool visible = true;
};

// A frame lists its own shapes (drawn below its instances) and its instances in stacking order.
struct FrameDef {
  std::vector<Shape> shapes;
  std::vector<Placement> items;
};

struct SymbolDef {
  enum class Kind { Clip, Button } kind = Kind::Clip;
  std::string name;
  bool takes_taps = false;  // a clip that takes taps, like a covering background
  // Clips: frames 1..n. Buttons: four states up, over, down, hit.
  std::vector<FrameDef> frames;
};

struct SoundDef {
  std::string name;  // embedded sound name
  std::string file;  // relative to the artwork file
};

struct ArtworkDef {
  double frame_rate = 30;
  std::string root;  // symbol of the root clip
  std::vector<SymbolDef> symbols;
  std::vector<SoundDef> sounds;
  const SymbolDef* find(const std::string& name) const;
  void index();  // builds the lookup used by find

 private:
  std::vector<std::pair<std::string, const SymbolDef*>> by_name_;
};

Rect shape_bounds(const Shape& s);

}  // namespace rt
