#include "corvane/utils/cvn_colorpicker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "corvane/utils/colour_schemes.h"
#include "corvane/utils/common.h"

namespace corvane::utils {

namespace {

// One table for the whole process, whichever picker fills or reads it.
std::map<std::string, std::vector<uint32_t>>& _colorSchemes() {
  static std::map<std::string, std::vector<uint32_t>> table;
  return table;
}

rt::Shape square(float x, float y, float w, float h) {
  rt::Shape s;
  s.path = {rt::kMove, x, y, rt::kLine, x + w, y, rt::kLine, x + w, y + h, rt::kLine, x, y + h, rt::kClose};
  s.has_fill = true;
  s.fill = 0xFFFFFFFF;
  s.bounds = rt::shape_bounds(s);
  return s;
}

// The look of a swatch under the pointer or the finger: a dark ring along its edge, then a
// narrow gap, then the colour. The swatch's colour transform tints the whole look, so the ring
// is black, which stays black under any tint, and the gap lets the light bed of the palette
// show through as a light inner ring, which no tint darkens: the ring reads on a white swatch
// and on a black one. The ring lies inside the square, so the look measures the same as the
// plain square. A pressed swatch has a wider ring and its colour a shade deeper.
std::vector<rt::Shape> ringed(float w, float h, float ring, float gap, uint32_t centre) {
  // The inner edge runs the other way round, so it cuts the hole.
  rt::Shape edge = square(0, 0, w, h);
  const float x0 = ring, y0 = ring, x1 = std::max(w - ring, ring), y1 = std::max(h - ring, ring);
  edge.path.insert(edge.path.end(), {rt::kMove, x0, y0, rt::kLine, x0, y1, rt::kLine, x1, y1, rt::kLine, x1, y0, rt::kClose});
  edge.fill = 0xFF000000;
  edge.bounds = rt::shape_bounds(edge);
  const float in = ring + gap;
  rt::Shape inside = square(in, in, std::max(w - 2 * in, 0.0f), std::max(h - 2 * in, 0.0f));
  inside.fill = centre;
  return {edge, inside};
}

// Every swatch of one size shares one button symbol: a white square as up and hit state, so it
// takes taps anywhere on it, and the ringed looks for over and down. Clips keep a pointer to
// their symbol, so the symbols live as long as the process.
const rt::SymbolDef& swatch_symbol(int width, int height) {
  static auto* symbols = new std::map<std::pair<int, int>, std::unique_ptr<rt::SymbolDef>>();
  auto& def = (*symbols)[{width, height}];
  if (!def) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float ring = std::max(2.0f, std::round(std::min(w, h) * 0.08f));
    def = std::make_unique<rt::SymbolDef>();
    def->kind = rt::SymbolDef::Kind::Button;
    def->frames.assign(4, rt::FrameDef{{square(0, 0, w, h)}, {}});
    def->frames[1].shapes = ringed(w, h, ring, ring * 0.75f, 0xFFFFFFFF);
    def->frames[2].shapes = ringed(w, h, ring * 1.5f, ring * 0.5f, 0xFFD0D0D0);
  }
  return *def;
}

}  // namespace

CvnColorpicker::CvnColorpicker(int columns, rt::RandomSource* random)
    : _numberOfCols(columns),
      owned_picker_(std::make_unique<rt::Clip>("", nullptr)),
      _picker_mc(owned_picker_.get()),
      random_(random) {
  CreateDefaultSchemes();
}

CvnColorpicker::~CvnColorpicker() {
  // An attached clip belongs to the parent's tree; take it out so no dead grid stays on screen.
  // If that tree is already gone, the clip went with it.
  if (!owned_picker_)
    if (rt::Clip* parent = attached_parent_.get()) parent->remove_child(_picker_mc);
}

void CvnColorpicker::AddColorScheme(const std::string& name, std::vector<uint32_t> colours) {
  _colorSchemes()[name] = std::move(colours);
}

rt::Clip& CvnColorpicker::picker() { return *_picker_mc; }

void CvnColorpicker::CreateDefaultSchemes() {
  for (const ColourSchemeRow& row : default_colour_schemes())
    AddColorScheme(std::string(row.name), Common::CreateColorArray(row.colours));
}

void CvnColorpicker::SetSizesAndMargin(int width, int height, int margin, int columns) {
  _buttonWidth = width;
  _buttonHeight = height;
  _margin = margin;
  _numberOfCols = columns;
  UpdateButtons();
}

void CvnColorpicker::AddColorsFromScheme(const std::string& name) {
  const auto& table = _colorSchemes();
  if (auto it = table.find(name); it != table.end()) {
    _colors.reserve(_colors.size() + it->second.size());
    for (uint32_t colour : it->second) AddColor(colour);
  }
  UpdateButtons();
}

void CvnColorpicker::ClearAndSetColorScheme(const std::string& name) {
  ClearColors();
  AddColorsFromScheme(name);
}

void CvnColorpicker::AddColor(uint32_t colour) { _colors.push_back(Common::GetColorTransform(colour)); }

void CvnColorpicker::ClearColors() {
  _colors.clear();
  _buttons.clear();
}

void CvnColorpicker::AddButtonEventhandlers(rt::HandlerRef handler) {
  for (rt::Clip* button : _buttons) Common::AddButtonClickEventhandler(*button, handler);
  _currentButtonEventhandler = std::move(handler);
}

void CvnColorpicker::RemoveEventhandlers(const rt::HandlerRef& handler) {
  for (rt::Clip* button : _buttons) Common::RemoveButtonClickEventhandler(*button, handler);
}

void CvnColorpicker::UpdateButtons() {
  const rt::SymbolDef& square = swatch_symbol(_buttonWidth, _buttonHeight);
  std::vector<std::unique_ptr<rt::Clip>> swatches;
  swatches.reserve(_colors.size());
  _buttons.clear();
  _buttons.reserve(_colors.size());
  for (const rt::ColourTransform& colour : _colors) {
    auto swatch = std::make_unique<rt::Clip>("", &square);
    swatch->set_colour(colour);
    _buttons.push_back(swatch.get());
    swatches.push_back(std::move(swatch));
  }
  if (_currentButtonEventhandler)
    for (rt::Clip* button : _buttons) Common::AddButtonClickEventhandler(*button, _currentButtonEventhandler);
  LayOutButtons(std::move(swatches));
}

void CvnColorpicker::SetRandomColor() {
  if (!random_ || _buttons.empty()) return;
  double n = static_cast<double>(_buttons.size());
  double pick = std::floor(random_->next() * n);
  // A source that strays out of [0, 1) still picks a swatch that exists.
  size_t i = pick >= n ? _buttons.size() - 1 : pick > 0 ? static_cast<size_t>(pick) : 0;
  Common::dispatchClickEventFrom(*_buttons[i]);
}

void CvnColorpicker::attach_to(rt::Clip& parent, double x, double y) {
  detach();
  if (!owned_picker_) return;  // the clip went with a parent tree that no longer exists
  _picker_mc->set_x(x);
  _picker_mc->set_y(y);
  parent.add_child(std::move(owned_picker_));
  attached_parent_ = rt::ClipRef(&parent);
}

void CvnColorpicker::detach() {
  if (owned_picker_) return;
  if (rt::Clip* parent = attached_parent_.get()) owned_picker_ = parent->remove_child(_picker_mc);
  attached_parent_ = {};
}

void CvnColorpicker::ClearPickerClip() {
  // From the front, where each removal finds its child at once.
  while (rt::Clip* child = _picker_mc->child_at(0)) _picker_mc->remove_child(child);
}

void CvnColorpicker::LayOutButtons(std::vector<std::unique_ptr<rt::Clip>> swatches) {
  ClearPickerClip();
  // Computed in doubles: the cell pitch times the counter stays exact and cannot overflow.
  double cell_w = static_cast<double>(_margin) + _buttonWidth;
  double cell_h = static_cast<double>(_margin) + _buttonHeight;
  int c = 1, r = 1;
  for (auto& swatch : swatches) {
    swatch->set_x(cell_w * c);
    swatch->set_y(cell_h * r);
    _picker_mc->add_child(std::move(swatch));
    if (++c > _numberOfCols) {
      ++r;
      c = 1;
    }
  }
}

}  // namespace corvane::utils
