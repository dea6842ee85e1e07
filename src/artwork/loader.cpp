/*
 * Turns the JSON text of an artwork into an rt::ArtworkDef, or into one message saying what
 * stopped it. Both entry points end in load_padded, which parses with simdjson, walks the document
 * through small typed readers, and then indexes and validates the result. The readers hand a
 * growing `where` string downwards and throw it with the first bad field; a single catch makes it
 * a failed Result. One set of tallies is passed through all the symbols, so its bounds hold for
 * the whole file and not for each symbol.
 */
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "artwork/artwork.h"
#include "artwork/json_syntax.h"
#include "artwork/path_codec.h"
#include "runtime/file_read.h"

namespace art {

namespace {

using simdjson::dom::element;
using simdjson::dom::object;

// Reading fails by throwing a message that names the place; the loader turns it into a Result.
struct BadField {
  std::string where;
};

// Only absence makes an optional field empty; one that is present with the wrong type is still an
// error. If `e` is not an object, the lookup fails with a different code and ends in the same
// throw.
std::string str(element e, const char* key, const std::string& where, bool required = true) {
  auto v = e[key];
  if (v.error() == simdjson::NO_SUCH_FIELD && !required) return {};
  std::string_view s;
  if (v.get(s)) throw BadField{where + ": '" + key + "' must be a string"};
  return std::string(s);
}

double num(element e, const char* key, const std::string& where, double fallback) {
  auto v = e[key];
  if (v.error() == simdjson::NO_SUCH_FIELD) return fallback;
  double d;
  if (v.get(d)) {
    int64_t i;
    if (v.get(i)) throw BadField{where + ": '" + key + "' must be a number"};
    d = static_cast<double>(i);
  }
  if (!std::isfinite(d)) throw BadField{where + ": '" + key + "' must be finite"};
  return d;
}

bool flag(element e, const char* key, const std::string& where, bool fallback) {
  auto v = e[key];
  if (v.error() == simdjson::NO_SUCH_FIELD) return fallback;
  bool b;
  if (v.get(b)) throw BadField{where + ": '" + key + "' must be true or false"};
  return b;
}

// An absent key becomes -1 and fails the range test, so the field is required unless the caller
// checks has() first. A colour is a whole number: 4278190080 is 0xff000000, while 1.5 fails the
// floor test. The range test must come before the cast, which is undefined for a double outside 32
// bits.
uint32_t colour(element e, const char* key, const std::string& where) {
  double d = num(e, key, where, -1);
  if (d < 0 || d > 4294967295.0 || d != std::floor(d)) throw BadField{where + ": '" + key + "' must be a colour 0xAARRGGBB"};
  return static_cast<uint32_t>(d);
}

// Far above what an artwork needs, and low enough that a damaged file cannot make the loader build
// hundreds of megabytes of empty frames, shapes or instances. Each list is counted before it is
// read, so the file is refused before anything of it is built.
constexpr uint64_t kMaxFrames = 1000000;
constexpr uint64_t kMaxShapes = 1000000;
constexpr uint64_t kMaxInstances = 1000000;
// The app plays two of the sounds; the list is bounded like every other.
constexpr uint64_t kMaxSounds = 1000;

// A running count over the whole file, with its bound.
struct Tally {
  const char* what;
  uint64_t most, seen = 0;
  // `owner` says whose list it is: a symbol's, or the top level's.
  void add(size_t n, const std::string& owner) {
    // The count adds up over every list given to this tally: with a bound of 1000000, a list of
    // 600000 passes and a following one of 500000 is refused at 1100000.
    seen += n;
    if (seen > most) throw BadField{owner + ": the artwork would hold more than " + std::to_string(most) + " " + what};
  }
};

struct Tallies {
  std::string owner;  // "symbol NAME", the one being read
  Tally frames{"frames", kMaxFrames}, shapes{"shapes", kMaxShapes}, instances{"instances", kMaxInstances};
};

std::vector<element> array(element e, const char* key, const std::string& where, bool required, Tally* tally = nullptr,
                           const std::string& owner = {}) {
  auto v = e[key];
  std::vector<element> out;
  if (v.error() == simdjson::NO_SUCH_FIELD && !required) return out;
  simdjson::dom::array a;
  if (v.get(a)) throw BadField{where + ": '" + key + "' must be a list"};
  // simdjson's size() stops counting at 0xffffff, which is still above each of the bounds used
  // here, so a longer list cannot slip under them.
  if (tally) tally->add(a.size(), owner);
  out.reserve(a.size());
  for (element x : a) out.push_back(x);
  return out;
}

// Anything but absence counts as present, so a field of the wrong type goes on to its typed reader
// and is refused there, not passed over.
bool has(element e, const char* key) { return e[key].error() != simdjson::NO_SUCH_FIELD; }

rt::Shape read_shape(element e, const std::string& where) {
  rt::Shape s;
  if (!e.is_object()) throw BadField{where + ": a shape must be an object"};
  // The 'text' field alone decides the kind: beside it, any 'path', 'pathq' or 'stroke' is
  // ignored. Text always has a fill, opaque black by default, while a path is filled or stroked
  // only if it says so.
  if (has(e, "text")) {
    s.kind = rt::Shape::Kind::Text;
    s.text = str(e, "text", where);
    s.x = static_cast<float>(num(e, "x", where, 0));
    s.y = static_cast<float>(num(e, "y", where, 0));
    s.font_size = static_cast<float>(num(e, "size", where, 12));
    const double align = num(e, "align", where, 0);
    // Compared before the cast to int, so 0.5 is refused and not cut to 0.
    if (align != -1 && align != 0 && align != 1) throw BadField{where + ": 'align' must be -1, 0 or 1"};
    s.align = static_cast<int>(align);
    s.bold = flag(e, "bold", where, false);
    s.fill = has(e, "fill") ? colour(e, "fill", where) : 0xff000000;
    s.has_fill = true;
  } else {
    if (has(e, "pathq")) {
      // The packed form the generator writes (see path_codec.h).
      auto path = unpack_path(str(e, "pathq", where));
      if (!path) throw BadField{where + ": 'pathq' is not a packed path"};
      s.path = std::move(*path);
    } else {
      // Paths hold most of the file's numbers: read in place, without a list of elements first.
      simdjson::dom::array path;
      if (e["path"].get(path)) throw BadField{where + ": 'path' must be a list"};
      s.path.reserve(path.size());
      for (element v : path) {
        double d;
        if (v.get(d)) {
          int64_t i;
          if (v.get(i)) throw BadField{where + ": path values must be numbers"};
          d = static_cast<double>(i);
        }
        s.path.push_back(static_cast<float>(d));
      }
    }
    // Each opcode is followed by exactly its coordinates.
    for (size_t i = 0; i < s.path.size();) {
      // Both path forms come through this walk; unpacking leaves unknown opcodes and cut-off
      // segments for it to find. A segment with two coordinates takes three values, so a path of
      // just two values is refused, as 1 + 2 > 2.
      const float op = s.path[i++];
      const int n = rt::coordinates_after(op);
      if (n < 0) throw BadField{where + ": unknown path opcode " + std::to_string(op)};
      if (i + n > s.path.size()) throw BadField{where + ": path ends inside a segment"};
      i += n;
    }
    // Comes after the walk, so the first value is known to be an opcode. An empty path is let
    // through.
    if (!s.path.empty() && s.path[0] != static_cast<float>(rt::kMove)) throw BadField{where + ": a path must start with a move"};
    if (has(e, "fill")) {
      s.has_fill = true;
      s.fill = colour(e, "fill", where);
    }
    if (has(e, "stroke")) {
      s.has_stroke = true;
      s.stroke = colour(e, "stroke", where);
      s.stroke_width = static_cast<float>(num(e, "width", where, 1));
    }
  }
  s.bleed = flag(e, "bleed", where, false);
  // Must come after the other fields are set, because shape_bounds is given the whole shape.
  s.bounds = rt::shape_bounds(s);
  return s;
}

rt::FrameDef read_frame(element e, const std::string& where, Tallies& tallies) {
  rt::FrameDef f;
  if (!e.is_object()) throw BadField{where + ": a frame must be an object"};
  size_t i = 0;
  for (element s : array(e, "shapes", where, false, &tallies.shapes, tallies.owner))
    f.shapes.push_back(read_shape(s, where + ".shapes[" + std::to_string(i++) + "]"));
  i = 0;
  for (element it : array(e, "items", where, false, &tallies.instances, tallies.owner)) {
    std::string w = where + ".items[" + std::to_string(i++) + "]";
    if (!it.is_object()) throw BadField{w + ": an item must be an object"};
    rt::Placement p;
    // Names tie placements together: instantiate() makes one child for a name used again in the
    // same symbol, with the position and scale of its first placement, but a new child for each
    // unnamed item.
    p.name = str(it, "name", w, false);
    p.symbol = str(it, "symbol", w);
    p.x = num(it, "x", w, 0);
    p.y = num(it, "y", w, 0);
    p.sx = num(it, "sx", w, 1);
    p.sy = num(it, "sy", w, 1);
    p.alpha = num(it, "alpha", w, 1);
    p.visible = flag(it, "visible", w, true);
    f.items.push_back(std::move(p));
  }
  return f;
}

// The parser says what is wrong but not where; a second reading finds the place.
std::string not_json(const simdjson::padded_string& text, const simdjson::dom::parser& parser, simdjson::error_code err,
                     const std::string& file) {
  // The parser's own depth limit goes in, so that both readings agree on what is too deep.
  auto place = find_syntax_error(std::string_view(text.data(), text.size()), parser.max_depth());
  // The text can be sound JSON and the parser still fail, for instance for lack of memory; then
  // its own message is used.
  if (!place) return file + ": not a valid artwork file: " + simdjson::error_message(err);
  return file + ": not a valid artwork file at line " + std::to_string(place->line) + ", column " + std::to_string(place->column) +
         ": " + place->reason;
}

}  // namespace

namespace {

Result<rt::ArtworkDef> load_padded(const simdjson::padded_string& padded, const std::string& file) {
  // The parser owns the document that `doc` and the elements taken from it point into, so it must
  // live until the reading is done. Strings are copied out by str(), so the finished artwork does
  // not depend on it.
  simdjson::dom::parser parser;
  element doc;
  if (auto err = parser.parse(padded).get(doc)) return Result<rt::ArtworkDef>::fail(not_json(padded, parser, err, file));
  rt::ArtworkDef art;
  Tallies tallies;
  try {
    if (!doc.is_object()) throw BadField{"top level: must be an object"};
    art.frame_rate = num(doc, "frameRate", "top level", 30);
    if (art.frame_rate <= 0 || art.frame_rate > 240) throw BadField{"top level: 'frameRate' must be between 0 and 240"};
    art.root = str(doc, "root", "top level");
    size_t i = 0;
    Tally sounds{"sounds", kMaxSounds};
    for (element s : array(doc, "sounds", "top level", false, &sounds, "top level")) {
      std::string w = "sounds[" + std::to_string(i++) + "]";
      art.sounds.push_back({str(s, "name", w), str(s, "file", w)});
    }
    i = 0;
    for (element s : array(doc, "symbols", "top level", true)) {
      std::string w = "symbols[" + std::to_string(i++) + "]";
      if (!s.is_object()) throw BadField{w + ": a symbol must be an object"};
      rt::SymbolDef sym;
      sym.name = str(s, "name", w);
      // Later messages carry the name beside the index, as in "symbols[3] (panel) frame 2".
      // Symbols, shapes and items count from 0, frames from 1.
      w += " (" + sym.name + ")";
      std::string kind = str(s, "kind", w, false);
      if (kind == "button") sym.kind = rt::SymbolDef::Kind::Button;
      else if (!kind.empty() && kind != "clip") throw BadField{w + ": 'kind' must be clip or button"};
      sym.takes_taps = flag(s, "taps", w, false);
      // Must be set before this symbol's frames are counted, since a tally that passes its bound
      // blames this owner.
      tallies.owner = "symbol " + sym.name;
      size_t k = 0;
      for (element f : array(s, "frames", w, true, &tallies.frames, tallies.owner))
        sym.frames.push_back(read_frame(f, w + " frame " + std::to_string(++k), tallies));
      art.symbols.push_back(std::move(sym));
    }
  } catch (const BadField& b) {
    return Result<rt::ArtworkDef>::fail(file + ": " + b.where);
  }
  // References can be checked only when every symbol is in, because a symbol may place one that
  // stands later in the file.
  art.index();
  if (std::string problem = validate(art, file); !problem.empty()) return Result<rt::ArtworkDef>::fail(problem);
  return {std::move(art), {}};
}

}  // namespace

// simdjson may read a little past the end of its input, so the text is copied into a buffer with
// the padding it needs.
Result<rt::ArtworkDef> load_text(const std::string& text, const std::string& file) {
  return load_padded(simdjson::padded_string(text), file);
}

Result<rt::ArtworkDef> load_file(const std::string& path) {
  // Read straight into the parser's padded buffer: the file is megabytes, and every copy costs.
  simdjson::padded_string text;
  // The callback supplies a buffer of n bytes. When the size changes it keeps the bytes that fit
  // in both sizes, and the pointer given before is no longer valid. Null means that the memory
  // could not be had.
  rt::FileFault fault = rt::read_regular_file(path, kArtworkFileLimit, [&text](size_t n) {
    if (n != text.size()) {
      simdjson::padded_string resized(n);
      if (!resized.data()) return static_cast<char*>(nullptr);
      if (text.size()) std::memcpy(resized.data(), text.data(), std::min(n, text.size()));
      text = std::move(resized);
    }
    return text.data();
  });
  // A fault with an error number is explained by strerror; one without a number brings its own
  // reason.
  if (fault.error) return Result<rt::ArtworkDef>::fail(path + ": cannot read the artwork file: " + std::strerror(fault.error));
  if (fault) return Result<rt::ArtworkDef>::fail(path + ": " + fault.why);
  return load_padded(text, path);
}

}  // namespace art
