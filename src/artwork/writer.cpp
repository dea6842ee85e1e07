/*
 * Turns an artwork definition into compact JSON text, nesting shapes and placements in frames and
 * frames in symbols. Optional fields are left out when they hold their default, so whatever reads
 * the text has to supply the same defaults.
 */
#include <nlohmann/json.hpp>

#include "artwork/artwork.h"
#include "artwork/path_codec.h"

namespace art {

namespace {

nlohmann::json shape_json(const rt::Shape& s) {
  nlohmann::json j;
  if (s.kind == rt::Shape::Kind::Text) {
    j["text"] = s.text;
    j["x"] = s.x;
    j["y"] = s.y;
    j["size"] = s.font_size;
    if (s.align) j["align"] = s.align;
    if (s.bold) j["bold"] = true;
    j["fill"] = s.fill;
    if (s.bleed) j["bleed"] = true;
    return j;
  }
  // Exactly one of the two keys is written: pathq when the coordinates fit the packed form, where
  // 2.5 becomes 20, else path with the plain numbers.
  if (auto packed = pack_path(s.path)) j["pathq"] = *packed;
  else j["path"] = s.path;
  // A missing key means no fill; a fill whose colour value is 0 is still written.
  if (s.has_fill) j["fill"] = s.fill;
  if (s.has_stroke) {
    j["stroke"] = s.stroke;
    j["width"] = s.stroke_width;
  }
  if (s.bleed) j["bleed"] = true;
  return j;
}

nlohmann::json item_json(const rt::Placement& p) {
  nlohmann::json j;
  if (!p.name.empty()) j["name"] = p.name;
  j["symbol"] = p.symbol;
  if (p.x) j["x"] = p.x;
  if (p.y) j["y"] = p.y;
  if (p.sx != 1) j["sx"] = p.sx;
  if (p.sy != 1) j["sy"] = p.sy;
  if (p.alpha != 1) j["alpha"] = p.alpha;
  if (!p.visible) j["visible"] = false;
  return j;
}

}  // namespace

std::string to_json(const rt::ArtworkDef& art) {
  nlohmann::json doc;
  doc["frameRate"] = art.frame_rate;
  doc["root"] = art.root;
  doc["sounds"] = nlohmann::json::array();
  for (const auto& s : art.sounds) doc["sounds"].push_back({{"name", s.name}, {"file", s.file}});
  doc["symbols"] = nlohmann::json::array();
  for (const auto& sym : art.symbols) {
    nlohmann::json js;
    js["name"] = sym.name;
    js["kind"] = sym.kind == rt::SymbolDef::Kind::Button ? "button" : "clip";
    if (sym.takes_taps) js["taps"] = true;
    js["frames"] = nlohmann::json::array();
    for (const auto& f : sym.frames) {
      // Starts as an object so that a frame with neither shapes nor items is written as {} and not
      // null, and keeps its place in the sequence.
      nlohmann::json jf = nlohmann::json::object();
      if (!f.shapes.empty()) {
        jf["shapes"] = nlohmann::json::array();
        for (const auto& s : f.shapes) jf["shapes"].push_back(shape_json(s));
      }
      if (!f.items.empty()) {
        jf["items"] = nlohmann::json::array();
        for (const auto& p : f.items) jf["items"].push_back(item_json(p));
      }
      js["frames"].push_back(std::move(jf));
    }
    doc["symbols"].push_back(std::move(js));
  }
  return doc.dump();
}

}  // namespace art
