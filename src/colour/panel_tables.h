#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The colour panel's own data: its target buttons, what each target page selects per
// character, and the hidden picker each random-colour button asks per colour target code.
namespace colour {

inline constexpr const char* kPanel = "Panels2color";
inline constexpr const char* kCode = "colorselection";  // a member of the panel
inline constexpr const char* kMarker = "Colorselectionmarker";
inline constexpr const char* kCover = "Hidesecondpalette";
inline constexpr int kTargetPages = 14;
inline constexpr int kPaletteTabs = 14;
inline constexpr double kMarkerY = 310;
inline constexpr double kFirstMarkerX = 120;

struct TargetButton {
  std::string_view name;
  int page;                  // the target page it lies on, whose entry script wires it
  std::string_view handler;  // the click handler's name (some are irregular)
  int code;                  // colour target code it selects
  double marker_x;           // where it puts the selection marker (y is always 310)
  bool cover;                // shows the second-grid cover (the code has no second layer)
};
const std::vector<TargetButton>& target_buttons();

// What entering a target page sets for the visible character.
struct PageRow {
  int page;
  // Character words the row serves; empty: every character alike, and also with no rig visible.
  std::vector<std::string_view> who;
  int code;
  bool marker;  // shown at (120, 310); otherwise hidden where it stands
  bool cover;
  // The page's target buttons to show, the page's others hidden; nullopt leaves them as they are.
  std::optional<std::vector<std::string_view>> shown;
};
const std::vector<PageRow>& page_rows();

// The hidden pickers behind the random-colour buttons; an empty name asks none.
struct RandomRow {
  int code;
  std::string_view first;   // Randomcolor1
  std::string_view second;  // Randomcolor2
};
const std::vector<RandomRow>& random_rows();

}  // namespace colour

namespace colour {

// One palette tab: its button, its container and its pair of grids.
struct PaletteTab {
  int tab;
  std::string_view button, handler, container;
  std::string_view left, left_handler;    // first colour layer
  std::string_view right, right_handler;  // second colour layer
  std::string_view scheme;
  int columns;
  int swatch_w, swatch_h;  // 0: the picker's own size (55 by 55)
  double left_x, right_x, y;  // where each grid's clip stands in the container
};
const std::vector<PaletteTab>& palette_tabs();

}  // namespace colour
