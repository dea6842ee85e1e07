#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/colour_transform.h"
#include "runtime/events.h"
#include "runtime/services.h"

namespace corvane::utils {

// A grid of colour swatches filled from a named colour scheme, one click handler bound to all
// of them; it can click one of its own swatches at random.
//
// The picker owns its picker clip. A caller that wants the grid on screen attaches the clip to
// a parent (the parent's tree then holds it) and detaches it again; the picker never moves it.
// A picker that goes while attached takes its clip out of the parent. While attached, the clip
// lives no longer than the parent's tree: a picker must not outlive the tree it is attached to
// except to be destroyed.
class CvnColorpicker {
 public:
  explicit CvnColorpicker(int columns, rt::RandomSource* random = nullptr);
  ~CvnColorpicker();
  CvnColorpicker(const CvnColorpicker&) = delete;
  CvnColorpicker& operator=(const CvnColorpicker&) = delete;

  // Stores a list under a name in the table shared by all pickers, replacing what was there.
  static void AddColorScheme(const std::string& name, std::vector<uint32_t> colours);

  rt::Clip& picker();  // the picker clip, always the same one
  int numberOfCols() const { return _numberOfCols; }
  int margin() const { return _margin; }
  int buttonWidth() const { return _buttonWidth; }
  int buttonHeight() const { return _buttonHeight; }

  void SetSizesAndMargin(int width, int height, int margin, int columns);
  void AddColorsFromScheme(const std::string& name);
  void ClearAndSetColorScheme(const std::string& name);
  void AddColor(uint32_t colour);
  void ClearColors();
  void AddButtonEventhandlers(rt::HandlerRef handler);
  void RemoveEventhandlers(const rt::HandlerRef& handler);
  void UpdateButtons();
  // Clicks one swatch drawn from the random source; without swatches or a source it does nothing.
  void SetRandomColor();

  // Puts the picker clip on top of parent's children at (x, y); detach() takes it back.
  void attach_to(rt::Clip& parent, double x, double y);
  void detach();

  const std::vector<rt::ColourTransform>& colors() const { return _colors; }
  const std::vector<rt::Clip*>& buttons() const { return _buttons; }

 private:
  void CreateDefaultSchemes();
  void ClearPickerClip();
  void LayOutButtons(std::vector<std::unique_ptr<rt::Clip>> swatches);

  int _numberOfCols;
  int _margin = 0;
  int _buttonWidth = 55;
  int _buttonHeight = 55;
  rt::HandlerRef _currentButtonEventhandler;
  std::unique_ptr<rt::Clip> owned_picker_;  // while not attached
  rt::Clip* _picker_mc = nullptr;
  rt::ClipRef attached_parent_;
  std::vector<rt::ColourTransform> _colors;
  std::vector<rt::Clip*> _buttons;
  // Swatches dropped from _buttons by ClearColors stay in the clip until the next rebuild.
  rt::RandomSource* random_;
};

}  // namespace corvane::utils
