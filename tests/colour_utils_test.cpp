/*
 * Checks colour conversions, the shared table of named colour schemes and a picker that turns
 * colours into a grid of clickable swatch clips. Expected values are written out by hand, and the
 * clicks are made in code except for one test that taps a stage. The picker tests follow one path:
 * a scheme name is looked up, its colours are appended, the swatches are rebuilt, remembered
 * handlers are bound, and a click is logged with the clip that received it. The scheme table
 * outlives a single picker, and constructing a picker puts the built-in schemes back, so the order
 * of construction and overwriting matters. Clips are compared by address, and a rebuild replaces
 * the swatches, so a pointer is good only until the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "corvane/utils/colour_schemes.h"
#include "corvane/utils/common.h"
#include "corvane/utils/cvn_colorpicker.h"
#include "runtime/doubles.h"
#include "runtime/stage.h"

namespace {

using corvane::utils::Common;
using corvane::utils::CvnColorpicker;

// Searches the built-in table by exact name and copies out the first match. An unknown name gives
// an empty vector, so callers that index use at(), which throws instead of reading past the end.
std::vector<uint32_t> scheme(std::string_view name) {
  for (const auto& row : corvane::utils::default_colour_schemes())
    if (row.name == name) return {row.colours.begin(), row.colours.end()};
  return {};
}

// Records every click that reaches a handler: which clip was the current target.
struct ClickLog {
  // Plain pointers that own nothing. They may be dereferenced only while the picker still holds
  // those swatches, so the tests read them before any rebuild that would replace them.
  std::vector<rt::Clip*> targets;
  rt::HandlerRef handler(const std::string& name) {
    // The handler captures this log by address, so the log has to outlive any click that can reach
    // it. The tests declare the log before the picker for that reason.
    return rt::make_handler(name, [this](rt::Event& e) { targets.push_back(e.current_target); });
  }
};

// Sets the three multipliers and leaves the rest of the transform at its defaults, so a comparison
// with it also expects GetColorTransform to leave the rest alone.
rt::ColourTransform tint(double r, double g, double b) {
  rt::ColourTransform t;
  t.rm = r;
  t.gm = g;
  t.bm = b;
  return t;
}

// ---------------------------------------------------------------- colour operations

TEST(ColourOps, ColourListKeepsOrder) {
  // The inputs are the decimal forms of the expected values: 245 * 65536 + 242 * 256 + 226 is
  // 16118498, which is 0xF5F2E2.
  EXPECT_EQ(Common::CreateColorArray({16118498, 15782820}), (std::vector<uint32_t>{0xF5F2E2, 0xF0D3A4}));
}

TEST(ColourOps, ColourTransformTintsWhiteToTheColour) {
  struct Case {
    uint32_t colour;
    rt::ColourTransform expected;
  } cases[] = {
      {0xF5F2E2, tint(245 / 255.0, 242 / 255.0, 226 / 255.0)},
      {0xFFFFFF, rt::ColourTransform{}},
      {0x000000, tint(0, 0, 0)},
      {0xFF123456, tint(0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0)},  // bits above blue-green-red are ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    rt::ColourTransform t = Common::GetColorTransform(c.colour);
    EXPECT_EQ(t, c.expected);
    // Opaque white has 255 in each channel, so a multiplier of 245 / 255 must come back as exactly
    // 245. A result cut one too low would show here even if the multipliers compare equal. The
    // full alpha comes from the white, not from the colour.
    EXPECT_EQ(t.apply(0xFFFFFFFF), 0xFF000000 | (c.colour & 0xFFFFFF));
  }
  EXPECT_NEAR(Common::GetColorTransform(0xF5F2E2).rm, 0.960784, 1e-6);
}

// Hue is in whole degrees, saturation and brightness in whole percent, all rounded. For 0xF5F2E2
// the largest channel is 245 and the smallest 226: hue 60 * 16 / 19 = 50.5 gives 51, saturation 19
// / 245 = 7.8% gives 8, brightness 245 / 255 = 96.1% gives 96. 0xFF0001 has a hue of about 359.8,
// which rounds to 360 and is not folded back to 0.
TEST(ColourOps, HueSaturationBrightness) {
  struct Case {
    uint32_t colour;
    int h, s, b;
  } cases[] = {
      {0xFF0000, 0, 100, 100},  {0x808080, 0, 0, 50},    {0xFF0001, 360, 100, 100},
      {0xF5F2E2, 51, 8, 96},    {0x094F16, 131, 89, 31}, {0x000000, 0, 0, 0},
      {0x00FF00, 120, 100, 100}, {0x0000FF, 240, 100, 100}, {0xFF00FF, 300, 100, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    Common::HSB hsb = Common::hex2Hsb(c.colour);
    EXPECT_EQ(hsb.h, c.h);
    EXPECT_EQ(hsb.s, c.s);
    EXPECT_EQ(hsb.b, c.b);
  }
  // Only the low 32 bits of the whole number count.
  EXPECT_EQ(Common::hex2Hsb(0x1FF0000 + 4294967296.0 + 0.75).h, 0);
  // The low 32 bits here are 0x01FF0000, and the bit above red has to go as well. If it stayed,
  // red would be 511 and the brightness about 200.
  EXPECT_EQ(Common::hex2Hsb(0x1FF0000 + 4294967296.0 + 0.75).b, 100);
}

// The answer is either pure black or pure white. These cases fix the two ends only; the switching
// point may lie anywhere between 0x202020 and 0xF5F2E2 without failing here.
TEST(ColourOps, ContrastingColourIsBlackOnBrightColours) {
  EXPECT_EQ(Common::GetContrastingColor(0xFFFFFF), 0x000000u);
  EXPECT_EQ(Common::GetContrastingColor(0xF5F2E2), 0x000000u);
  EXPECT_EQ(Common::GetContrastingColor(0x202020), 0xFFFFFFu);
  EXPECT_EQ(Common::GetContrastingColor(0x000000), 0xFFFFFFu);
}

TEST(ColourOps, HslBothWays) {
  // Channels run from 0 to 255, while hue is a fraction of a full turn and saturation and
  // lightness run from 0 to 1. For 255, 0, 128 the raw hue is -(128 / 255) / 6, about -0.084, and
  // one turn is added to give about 0.916.
  struct RgbToHsl {
    double r, g, b, h, s, l;
  } to_hsl[] = {
      {255, 0, 0, 0, 1, 0.5},
      {0, 0, 255, 2.0 / 3, 1, 0.5},
      {128, 128, 128, 0, 0, 128.0 / 255},
      {255, 0, 128, 1 - 128.0 / 255 / 6, 1, 0.5},  // green below blue wraps the hue round
  };
  for (const auto& c : to_hsl) {
    auto hsl = Common::rgbToHsl(c.r, c.g, c.b);
    EXPECT_NEAR(hsl[0], c.h, 1e-12) << c.r << "," << c.g << "," << c.b;
    EXPECT_NEAR(hsl[1], c.s, 1e-12);
    EXPECT_NEAR(hsl[2], c.l, 1e-12);
  }
  struct HslToRgb {
    double h, s, l, r, g, b;
  } to_rgb[] = {
      {0, 1, 0.5, 255, 0, 0},
      {1.0 / 3, 1, 0.5, 0, 255, 0},
      {0.5, 0.5, 0.5, 63.75, 191.25, 191.25},
      {0.25, 0, 0.3, 76.5, 76.5, 76.5},
  };
  // hslToRgb returns channels unrounded. With all three inputs at 0.5 the channels span 0.25 to
  // 0.75 of 255, hence 63.75 and 191.25; turning them into whole numbers is left to hslToUint.
  for (const auto& c : to_rgb) {
    auto rgb = Common::hslToRgb(c.h, c.s, c.l);
    EXPECT_NEAR(rgb[0], c.r, 1e-9) << c.h << "," << c.s << "," << c.l;
    EXPECT_NEAR(rgb[1], c.g, 1e-9);
    EXPECT_NEAR(rgb[2], c.b, 1e-9);
  }
  // There and back again lands on the same colour.
  for (uint32_t colour : {0xF5F2E2u, 0x094F16u, 0x12117Eu, 0xE14013u, 0x808080u}) {
    auto rgb = Common::hex2rgb(colour);
    // The trip passes through fractions that may come out a hair below the whole channel value.
    // hslToUint has to round, since cutting could lower a channel by one.
    EXPECT_EQ(Common::hslToUint(Common::rgbToHsl(rgb[0], rgb[1], rgb[2])), colour);
  }
}

TEST(ColourOps, ChannelListsAndWholeColours) {
  EXPECT_EQ(Common::rgb2hex({245, 242, 226}), 0xF5F2E2u);
  EXPECT_EQ(Common::hex2rgb(0xF5F2E2), (Common::ChannelList{245, 242, 226}));
  EXPECT_EQ(Common::rgb2hex({245, 242, 226.7}), 0xF5F2E2u);
  // Each product is cut, not each channel, and out of range channels go in without a clamp.
  EXPECT_EQ(Common::rgb2hex({0.5, 0, 0}), 0x008000u);
  // 256 * 256 is 65536, so the excess green carries into red's lowest bit. In the same way half a
  // unit of red, 0.5 * 65536 = 32768, lands in green's bits.
  EXPECT_EQ(Common::rgb2hex({0, 256, 0}), 0x010000u);
  EXPECT_EQ(Common::rgb2hex({0xFF, 0xFF, 0x0F}), 0xFFFF0Fu);
  // rgbToUint rounds and holds each channel to 0..255.
  EXPECT_EQ(Common::rgbToUint({245, 242, 226}), 0xF5F2E2u);
  // 63.75 rounds to 64 (0x40), 191.25 to 191 (0xBF), and the exact half 191.5 goes up to 192
  // (0xC0).
  EXPECT_EQ(Common::rgbToUint({63.75, 191.25, 191.5}), 0x40BFC0u);
  // Converting NaN straight to an integer is undefined in C++, so the zero expected for blue
  // depends on it being handled before the conversion.
  EXPECT_EQ(Common::rgbToUint({300, -4, std::nan("")}), 0xFF0000u);
  EXPECT_EQ(Common::hslToUint({0.5, 0.5, 0.5}), 0x40BFBFu);
}

// ---------------------------------------------------------------- click binding

TEST(ColourClicks, BindingTwiceRunsOnceAfterTheOtherHandlers) {
  rt::Clip parent("P", nullptr);
  rt::Clip& button = parent.add_child(std::make_unique<rt::Clip>("B", nullptr));
  std::vector<std::string> order;
  // target stays the clip that was clicked, while current_target is the clip whose handler is
  // running. They agree here and part once the click bubbles up to the parent, which is what the
  // "Up" handler checks.
  auto mine = rt::make_handler("Mine", [&](rt::Event& e) {
    order.push_back("Mine");
    EXPECT_EQ(e.target, &button);
    EXPECT_EQ(e.current_target, &button);
  });
  Common::AddButtonClickEventhandler(button, mine);
  button.on("click", rt::make_handler("Other", [&](rt::Event&) { order.push_back("Other"); }));
  Common::AddButtonClickEventhandler(button, mine);  // moves behind "Other", still once
  parent.on("click", rt::make_handler("Up", [&](rt::Event& e) {
    order.push_back("Up");
    EXPECT_EQ(e.current_target, &parent);
  }));
  // The button is on no stage at all: a code-made click reaches it all the same.
  Common::dispatchClickEventFrom(button);
  EXPECT_EQ(order, (std::vector<std::string>{"Other", "Mine", "Up"}));

  order.clear();
  // Removal takes out this one handler and leaves the others bound, in their order. The click
  // still climbs to the parent afterwards.
  Common::RemoveButtonClickEventhandler(button, mine);
  Common::RemoveButtonClickEventhandler(button, mine);  // not bound: nothing happens
  Common::dispatchClickEventFrom(button);
  EXPECT_EQ(order, (std::vector<std::string>{"Other", "Up"}));
}

// ---------------------------------------------------------------- scheme table

TEST(ColourSchemes, DefaultListsHoldTheirColours) {
  // Both the order of the rows and their sizes are fixed. The fourteen palettes hold 20 + 35 + 10
  // + 11 * 20 = 285 colours, the same number as AllColors.
  struct Count {
    const char* name;
    size_t colours;
  } counts[] = {{"Color1", 20},  {"Color2", 35},  {"Color3", 10},  {"Color4", 20},  {"Color5", 20},
                {"Color6", 20},  {"Color7", 20},  {"Color8", 20},  {"Color9", 20},  {"Color10", 20},
                {"Color11", 20}, {"Color12", 20}, {"Color13", 20}, {"Color14", 20}, {"AllColors", 285}};
  // Has to stop the test on a mismatch, because the loop below indexes the table by the positions
  // of this list.
  ASSERT_EQ(corvane::utils::default_colour_schemes().size(), std::size(counts));
  for (size_t i = 0; i < std::size(counts); ++i) {
    EXPECT_EQ(corvane::utils::default_colour_schemes()[i].name, counts[i].name);
    EXPECT_EQ(scheme(counts[i].name).size(), counts[i].colours) << counts[i].name;
  }
  // Positions in AllColors count through the palettes in order. Color13 starts at 20 + 35 + 10 + 9
  // * 20 = 245, so its entries 2 and 3 fall at 247 and 248, where AllColors has the two swapped.
  struct At {
    const char* name;
    size_t index;
    uint32_t colour;
  } values[] = {
      {"Color1", 0, 0xF5F2E2},     {"Color1", 19, 0x521A26},     {"Color2", 34, 0x663E3B},
      {"Color3", 0, 0xFFFFFF},     {"Color3", 9, 0x202020},      {"Color6", 19, 0x094F16},
      {"Color8", 19, 0x10333D},    {"Color13", 2, 0xED9982},     {"Color13", 3, 0xEA6C48},
      {"Color14", 19, 0x512E00},   {"AllColors", 0, 0xF5F2E2},   {"AllColors", 124, 0x185223},
      {"AllColors", 179, 0x100F78}, {"AllColors", 247, 0xEA6C48}, {"AllColors", 248, 0xED9982},
      {"AllColors", 284, 0x512E00},
  };
  for (const auto& v : values) EXPECT_EQ(scheme(v.name).at(v.index), v.colour) << v.name << " " << v.index;
}

TEST(ColourSchemes, AllColorsFollowsThePalettesButForSixPlaces) {
  std::vector<uint32_t> joined;
  for (int n = 1; n <= 14; ++n) {
    auto p = scheme("Color" + std::to_string(n));
    joined.insert(joined.end(), p.begin(), p.end());
  }
  auto all = scheme("AllColors");
  ASSERT_EQ(joined.size(), 285u);
  ASSERT_EQ(all.size(), 285u);
  // Must stay sorted by index, because next only moves forward. An entry out of order would never
  // be reached, and the differences after it would then fail as plain mismatches.
  struct Differs {
    size_t index;
    uint32_t all, palette;
  } differs[] = {{124, 0x185223, 0x094F16}, {139, 0x199081, 0x0B8172}, {144, 0x115343, 0x04463E},
                 {179, 0x100F78, 0x12117E}, {247, 0xEA6C48, 0xED9982}, {248, 0xED9982, 0xEA6C48}};
  size_t next = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (next < std::size(differs) && differs[next].index == i) {
      EXPECT_EQ(all[i], differs[next].all) << i;
      EXPECT_EQ(joined[i], differs[next].palette) << i;
      ++next;
    } else {
      EXPECT_EQ(all[i], joined[i]) << i;
    }
  }
  // A set drops duplicates, so a size of 285 proves that no colour repeats within the list.
  EXPECT_EQ(std::set<uint32_t>(all.begin(), all.end()).size(), 285u);
  EXPECT_EQ(std::set<uint32_t>(joined.begin(), joined.end()).size(), 285u);
  for (uint32_t c : all) EXPECT_LE(c, 0xFFFFFFu);
}

TEST(ColourSchemes, ConstructionRestoresTheDefaultsAndKeepsOtherNames) {
  CvnColorpicker first(5);
  // The scheme table is shared by the pickers and is changed without an instance. Adding under an
  // existing name replaces that list; a new name such as "Mine" survives later constructions.
  CvnColorpicker::AddColorScheme("Color1", {0x111111});
  CvnColorpicker::AddColorScheme("Mine", {0x222222, 0x333333});
  CvnColorpicker overwritten(5);
  overwritten.AddColorsFromScheme("Color1");  // filled before any construction restores it
  // Constructing this picker brought back the built-in Color1, so it gets 20 colours and not the
  // single replacement.
  EXPECT_EQ(overwritten.colors().size(), 20u);

  // No picker is constructed between this overwrite and the fill below, so the older picker sees
  // the one-colour list. The lookup happens at the moment of filling, not when a picker is made.
  CvnColorpicker::AddColorScheme("Color1", {0x111111});
  first.AddColorsFromScheme("Color1");
  ASSERT_EQ(first.colors().size(), 1u);
  CvnColorpicker::AddColorScheme("Color1", {0x444444});  // a later change leaves the picker as it was
  EXPECT_EQ(first.colors()[0], Common::GetColorTransform(0x111111));

  // This construction undoes the overwrites of Color1 but leaves "Mine", hence 20 + 2 colours,
  // with the last colour of "Mine" at index 21.
  CvnColorpicker later(5);
  later.AddColorsFromScheme("Color1");
  later.AddColorsFromScheme("Mine");
  ASSERT_EQ(later.colors().size(), 22u);
  EXPECT_EQ(later.colors()[0], Common::GetColorTransform(0xF5F2E2));
  EXPECT_EQ(later.colors()[21], Common::GetColorTransform(0x333333));
}

// The palettes' own shape, which a mistyped colour breaks: no colour twice across the fourteen
// palettes or in the random colours; the greys fall from white; in each hue family the
// saturation grows along each row (but for the fifth colour of the sky blues' last row) and the
// brightness falls down each column.
TEST(ColourSchemes, ThePalettesKeepTheirShape) {
  // Holds views of the table's names and colours, not copies, so the table has to outlive it. The
  // temporary strings passed to at() below serve the lookup only and are not kept.
  std::map<std::string_view, std::span<const uint32_t>> schemes;
  for (const auto& row : corvane::utils::default_colour_schemes()) schemes[row.name] = row.colours;
  auto channels = [](uint32_t c) { return std::array<int, 3>{int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)}; };
  auto brightness = [&](uint32_t c) { auto ch = channels(c); return *std::max_element(ch.begin(), ch.end()); };
  auto saturation = [&](uint32_t c) {
    auto ch = channels(c);
    int M = *std::max_element(ch.begin(), ch.end()), m = *std::min_element(ch.begin(), ch.end());
    // Black has a largest channel of 0, so it is given saturation 0 here to avoid dividing zero by
    // zero.
    return M == 0 ? 0.0 : double(M - m) / M;
  };

  std::set<uint32_t> palettes;
  size_t palette_colours = 0;
  for (int n = 1; n <= 14; ++n) {
    auto colours = schemes.at("Color" + std::to_string(n));
    palettes.insert(colours.begin(), colours.end());
    palette_colours += colours.size();
  }
  EXPECT_EQ(palettes.size(), palette_colours) << "a colour stands twice in the palettes";
  auto all = schemes.at("AllColors");
  EXPECT_EQ(std::set<uint32_t>(all.begin(), all.end()).size(), all.size());

  auto greys = schemes.at("Color3");
  EXPECT_EQ(greys.front(), 0xFFFFFFu);
  for (size_t i = 0; i < greys.size(); ++i) {
    auto ch = channels(greys[i]);
    EXPECT_TRUE(ch[0] == ch[1] && ch[1] == ch[2]) << i;
    // The fall is strict, so two equal greys side by side fail as well.
    if (i > 0) { EXPECT_LT(brightness(greys[i]), brightness(greys[i - 1])) << i; }
  }

  for (int n = 4; n <= 14; ++n) {
    std::string name = "Color" + std::to_string(n);
    auto colours = schemes.at(name);
    ASSERT_EQ(colours.size(), 20u) << name;
    // A palette of 20 is read as four rows of five: row 3, column 4 is index 19.
    auto at = [&](int row, int col) { return colours[row * 5 + col]; };
    for (int row = 0; row < 4; ++row)
      for (int col = 1; col < 5; ++col) {
        // Index 19 of Color8 is 0x10333D, with a saturation of 45 / 61, about 0.74. The comparison
        // below expects no growth there, so the test also fails if that colour is changed to one
        // that does grow.
        bool dip = n == 8 && row == 3 && col == 4;
        EXPECT_EQ(saturation(at(row, col)) > saturation(at(row, col - 1)), !dip) << name << " row " << row << " col " << col;
      }
    for (int col = 0; col < 5; ++col)
      for (int row = 1; row < 4; ++row)
        EXPECT_LT(brightness(at(row, col)), brightness(at(row - 1, col))) << name << " row " << row << " col " << col;
  }
}

// ---------------------------------------------------------------- picker

void expect_clip_holds_buttons(CvnColorpicker& p) {
  // ASSERT needs a function returning void and leaves only this helper, so the caller carries on
  // after a failure. The check comes first because the loop indexes the children by button
  // position.
  ASSERT_EQ(p.picker().children().size(), p.buttons().size());
  for (size_t i = 0; i < p.buttons().size(); ++i) {
    EXPECT_EQ(p.picker().child_at(i), p.buttons()[i]) << i;
    // Swatches, colours and the clip's children share one index, which holds right after a rebuild
    // but not between a change of colours and the next rebuild.
    EXPECT_EQ(p.buttons()[i]->colour(), p.colors()[i]) << i;
  }
}

TEST(ColourPicker, NewPickerIsEmpty) {
  CvnColorpicker p(16);
  EXPECT_EQ(p.numberOfCols(), 16);
  EXPECT_EQ(p.margin(), 0);
  EXPECT_EQ(p.buttonWidth(), 55);
  EXPECT_EQ(p.buttonHeight(), 55);
  EXPECT_TRUE(p.colors().empty());
  EXPECT_TRUE(p.buttons().empty());
  EXPECT_TRUE(p.picker().children().empty());
  // The grid clip exists from construction on, but it hangs under no parent until attach_to is
  // called.
  EXPECT_EQ(p.picker().parent(), nullptr);
  EXPECT_EQ(&p.picker(), &p.picker());
}

TEST(ColourPicker, SwatchesLieRowByRowOneCellInFromTheOrigin) {
  // A swatch at index i lies at x = (width + margin) * (i % columns + 1) and y = (height + margin)
  // * (i / columns + 1). For index 6 with 5 columns, 30 by 20 and margin 4, that is column 1, row
  // 1: 34 * 2 = 68 and 24 * 2 = 48.
  struct Case {
    const char* scheme;
    int columns;
    int width, height, margin;  // width 0: default sizes, no SetSizesAndMargin
    size_t index;
    double x, y;
  } cases[] = {
      {"Color1", 5, 0, 0, 0, 0, 55, 55},       {"Color1", 5, 0, 0, 0, 4, 275, 55},
      {"Color1", 5, 0, 0, 0, 5, 55, 110},      {"Color1", 5, 0, 0, 0, 19, 275, 220},
      {"Color2", 7, 40, 44, 0, 0, 40, 44},     {"Color2", 7, 40, 44, 0, 6, 280, 44},
      {"Color2", 7, 40, 44, 0, 34, 280, 220},  {"Color3", 5, 30, 20, 4, 0, 34, 24},
      {"Color3", 5, 30, 20, 4, 6, 68, 48},     {"AllColors", 16, 0, 0, 0, 271, 880, 935},
      {"AllColors", 16, 0, 0, 0, 272, 55, 990}, {"AllColors", 16, 0, 0, 0, 284, 715, 990},
      {"AllColors", 18, 0, 0, 0, 269, 990, 825}, {"AllColors", 18, 0, 0, 0, 284, 825, 880},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scheme) + " #" + std::to_string(c.index));
    CvnColorpicker p(c.columns);
    if (c.width) p.SetSizesAndMargin(c.width, c.height, c.margin, c.columns);
    p.AddColorsFromScheme(c.scheme);
    expect_clip_holds_buttons(p);
    const rt::Clip& s = *p.buttons().at(c.index);
    EXPECT_EQ(s.x(), c.x);
    EXPECT_EQ(s.y(), c.y);
    EXPECT_EQ(s.width(), c.width ? c.width : 55);
    EXPECT_EQ(s.height(), c.width ? c.height : 55);
    EXPECT_EQ(s.colour(), Common::GetColorTransform(scheme(c.scheme).at(c.index)));
  }
}

TEST(ColourPicker, SwatchIsAWhiteSquareWithRingedOverAndDownLooks) {
  CvnColorpicker p(7);
  p.SetSizesAndMargin(40, 44, 0, 7);
  p.AddColorsFromScheme("Color2");
  const rt::Clip& s = *p.buttons()[0];
  ASSERT_TRUE(s.is_button());
  EXPECT_TRUE(s.takes_taps());
  // The four frames are the button's looks in the order up, over, down and hit.
  const auto& frames = s.symbol()->frames;
  ASSERT_EQ(frames.size(), 4u);
  for (size_t up_or_hit : {size_t{0}, size_t{3}}) {
    const auto& state = frames[up_or_hit];
    ASSERT_EQ(state.shapes.size(), 1u);
    EXPECT_TRUE(state.shapes[0].has_fill);
    EXPECT_FALSE(state.shapes[0].has_stroke);
    EXPECT_EQ(state.shapes[0].fill, 0xFFFFFFFFu);
  }
  for (const auto& state : frames) {
    // Every look measures the same as the square.
    rt::Rect box;
    // The union of the shapes has to be exactly 40 by 44, so a ring drawn outside the square would
    // fail here.
    for (const auto& shape : state.shapes) box.unite(shape.bounds);
    EXPECT_EQ(box.x0, 0);
    EXPECT_EQ(box.y0, 0);
    EXPECT_EQ(box.width(), 40);
    EXPECT_EQ(box.height(), 44);
  }
  // A tint multiplies channels, so 0 stays 0 while white becomes the swatch's colour. That is why
  // the square is white and the ring black, and why one symbol can serve every colour.
  for (size_t over_or_down : {size_t{1}, size_t{2}}) {
    const auto& ring = frames[over_or_down].shapes.at(0);
    EXPECT_EQ(ring.fill, 0xFF000000u) << "black stays black under any tint";
  }
  EXPECT_NE(frames[1].shapes.at(1).bounds.x0, frames[2].shapes.at(1).bounds.x0) << "pressed, the ring is wider";
  // Swatches of one size share one symbol; another size has its own.
  EXPECT_EQ(p.buttons()[34]->symbol(), s.symbol());
  CvnColorpicker q(5);
  q.AddColorsFromScheme("Color3");
  EXPECT_NE(q.buttons()[0]->symbol(), s.symbol());
  EXPECT_EQ(q.buttons()[0]->width(), 55);
}

TEST(ColourPicker, RandomPickClicksTheDrawnSwatchOfANeverShownPicker) {
  // The picker is given the address of this source, so the source is declared first and destroyed
  // last.
  rt::ScriptedRandom random;
  ClickLog log;
  CvnColorpicker p(16, &random);
  p.AddColorsFromScheme("AllColors");
  p.AddButtonEventhandlers(log.handler("Skin1color"));
  auto all = scheme("AllColors");
  // Aims at the middle of slot i, because the draw times 285 gives i + 0.5 and is cut to i. Aiming
  // at i / 285 could fall into the slot before through rounding.
  for (size_t i = 0; i < 285; ++i) random.push((i + 0.5) / 285);
  // 0.999999999 * 285 is just under 285 and gives the last index, 284. Draws of 1.0 and 7.0 would
  // go past the end and are held at 284, and -0.5 is held at 0.
  for (double u : {0.0, 0.999999999, 1.0, 7.0, -0.5}) random.push(u);
  for (int k = 0; k < 285 + 5; ++k) p.SetRandomColor();
  ASSERT_EQ(log.targets.size(), 290u);
  for (size_t i = 0; i < 285; ++i) {
    ASSERT_EQ(log.targets[i], p.buttons()[i]) << i;
    EXPECT_EQ(log.targets[i]->colour(), Common::GetColorTransform(all[i])) << i;
  }
  // The ends, and draws a faulty source might give, stay on swatches that exist.
  std::vector<rt::Clip*> ends(log.targets.begin() + 285, log.targets.end());
  EXPECT_EQ(ends, (std::vector<rt::Clip*>{p.buttons()[0], p.buttons()[284], p.buttons()[284], p.buttons()[284],
                                          p.buttons()[0]}));
  EXPECT_EQ(p.picker().parent(), nullptr);
}

TEST(ColourPicker, RandomPickWithoutSwatchesOrSourceDoesNothing) {
  rt::ScriptedRandom random;
  ClickLog log;
  CvnColorpicker empty(16, &random);
  empty.AddButtonEventhandlers(log.handler("H"));
  empty.SetRandomColor();
  // With no swatches the pick gives up before drawing, so no number is used up from the source.
  EXPECT_EQ(random.draws, 0u);
  CvnColorpicker unsourced(16);
  unsourced.AddColorsFromScheme("Color3");
  unsourced.AddButtonEventhandlers(log.handler("H"));
  unsourced.SetRandomColor();
  EXPECT_TRUE(log.targets.empty());
}

TEST(ColourPicker, HandlerBindingAcrossRebuilds) {
  ClickLog log;
  CvnColorpicker p(5);
  p.AddColorsFromScheme("Color1");
  auto h = log.handler("Color1color");
  p.AddButtonEventhandlers(h);
  p.AddButtonEventhandlers(h);  // bound once all the same
  Common::dispatchClickEventFrom(*p.buttons()[3]);
  EXPECT_EQ(log.targets.size(), 1u);

  // The remembered handler binds the swatches of the next rebuild.
  p.AddColorsFromScheme("Color3");
  ASSERT_EQ(p.buttons().size(), 30u);
  // Index 29 is the last of the ten swatches added by Color3, so the handler must have been bound
  // by the rebuild itself, without a second call to AddButtonEventhandlers.
  Common::dispatchClickEventFrom(*p.buttons()[29]);
  ASSERT_EQ(log.targets.size(), 2u);
  EXPECT_EQ(log.targets[1], p.buttons()[29]);

  // Unbinding keeps it remembered: a rebuild binds it again.
  p.RemoveEventhandlers(h);
  // The swatch is still there and takes the click, but nothing is logged because the unbinding
  // acts on the current swatches at once.
  Common::dispatchClickEventFrom(*p.buttons()[0]);
  EXPECT_EQ(log.targets.size(), 2u);
  p.UpdateButtons();
  Common::dispatchClickEventFrom(*p.buttons()[0]);
  EXPECT_EQ(log.targets.size(), 3u);

  // A second handler binds beside the first.
  std::vector<std::string> seen;
  // Bound at once, without a rebuild, and the earlier handler stays: one click raises both counts
  // by one. The list it writes to is gone before the picker, so no click may reach this handler
  // after the test's own.
  p.AddButtonEventhandlers(rt::make_handler("Other", [&](rt::Event&) { seen.push_back("Other"); }));
  Common::dispatchClickEventFrom(*p.buttons()[0]);
  EXPECT_EQ(log.targets.size(), 4u);
  EXPECT_EQ(seen.size(), 1u);
}

TEST(ColourPicker, SchemesAppendClearAndMatchExactly) {
  CvnColorpicker p(5);
  p.AddColorsFromScheme("Color1");
  p.AddColorsFromScheme("Color3");
  ASSERT_EQ(p.buttons().size(), 30u);
  expect_clip_holds_buttons(p);
  EXPECT_EQ(p.colors()[19], Common::GetColorTransform(0x521A26));
  EXPECT_EQ(p.colors()[20], Common::GetColorTransform(0xFFFFFF));
  EXPECT_EQ(p.buttons()[20]->x(), 55);  // the rows go on below the first scheme's
  // Index 20 with 5 columns is column 0 of row 4, so y is 55 * 5 = 275.
  EXPECT_EQ(p.buttons()[20]->y(), 275);
  EXPECT_EQ(p.buttons()[29]->y(), 330);

  // A missing name, or one that differs in case or spacing, adds nothing but still rebuilds.
  for (const char* name : {"Color15", "color1", "ALLCOLORS", "Color 1", " Color1", ""}) {
    SCOPED_TRACE(name);
    // Kept for comparing addresses only. The rebuild replaces the swatches, so this pointer must
    // not be followed afterwards.
    rt::Clip* before = p.buttons()[0];
    p.AddColorsFromScheme(name);
    EXPECT_EQ(p.colors().size(), 30u);
    expect_clip_holds_buttons(p);
    EXPECT_NE(p.buttons()[0], before);
  }

  p.ClearAndSetColorScheme("Color3");
  ASSERT_EQ(p.buttons().size(), 10u);
  expect_clip_holds_buttons(p);
  auto greys = scheme("Color3");
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(p.buttons()[i]->colour(), Common::GetColorTransform(greys[i]));

  // The old colours go before the name is looked up, so an unknown name leaves an empty picker and
  // not the previous scheme.
  p.ClearAndSetColorScheme("nothing");
  EXPECT_TRUE(p.buttons().empty());
  EXPECT_TRUE(p.picker().children().empty());
}

TEST(ColourPicker, ClearedSwatchesStayClickableUntilTheNextRebuild) {
  ClickLog log;
  CvnColorpicker p(5);
  p.AddColorsFromScheme("Color1");
  p.AddButtonEventhandlers(log.handler("H"));
  p.ClearColors();
  EXPECT_TRUE(p.colors().empty());
  EXPECT_TRUE(p.buttons().empty());
  // ClearColors empties the two lists but leaves the clips in the grid, bound and coloured. They
  // can be reached only through the clip now, since buttons() is empty.
  ASSERT_EQ(p.picker().children().size(), 20u);
  Common::dispatchClickEventFrom(*p.picker().child_at(7));
  ASSERT_EQ(log.targets.size(), 1u);
  EXPECT_EQ(log.targets[0]->colour(), Common::GetColorTransform(0x998477));

  p.AddColor(0x123456);
  EXPECT_EQ(p.picker().children().size(), 20u);  // adding alone does not rebuild
  // The rebuild removes the 20 leftover clips and binds the handler remembered from before the
  // clearing, which is why the click below is logged.
  p.UpdateButtons();
  ASSERT_EQ(p.picker().children().size(), 1u);
  expect_clip_holds_buttons(p);
  Common::dispatchClickEventFrom(*p.buttons()[0]);
  EXPECT_EQ(log.targets.size(), 2u);
}

TEST(ColourPicker, SizesSetBeforeColoursApplyToLaterRebuilds) {
  CvnColorpicker p(5);
  // The last argument replaces the column count given at construction, 5 by 3. Index 3 then starts
  // the second row, at x = 40 + 2 = 42 and y = (44 + 2) * 2 = 92.
  p.SetSizesAndMargin(40, 44, 2, 3);
  EXPECT_EQ(p.numberOfCols(), 3);
  EXPECT_EQ(p.margin(), 2);
  EXPECT_EQ(p.buttonWidth(), 40);
  EXPECT_EQ(p.buttonHeight(), 44);
  p.AddColorsFromScheme("Color3");
  EXPECT_EQ(p.buttons()[3]->x(), 42);
  EXPECT_EQ(p.buttons()[3]->y(), 92);
  EXPECT_EQ(p.buttons()[3]->width(), 40);
  // New sizes rebuild the swatches at once.
  p.SetSizesAndMargin(10, 10, 0, 10);
  expect_clip_holds_buttons(p);
  EXPECT_EQ(p.buttons()[9]->x(), 100);
  EXPECT_EQ(p.buttons()[9]->y(), 10);
  EXPECT_EQ(p.buttons()[9]->width(), 10);
}

TEST(ColourPicker, AttachAndDetach) {
  rt::Clip parent("Container", nullptr);
  parent.add_child(std::make_unique<rt::Clip>("Below", nullptr));
  // Held by a unique_ptr so that the test can destroy the picker partway through while the parent
  // lives on.
  auto p = std::make_unique<CvnColorpicker>(5);
  p->AddColorsFromScheme("Color1");
  // The grid clip keeps its address through attaching, rebuilding and detaching. Its swatches do
  // not.
  rt::Clip* clip = &p->picker();
  p->attach_to(parent, -55, 10);
  EXPECT_EQ(&p->picker(), clip);
  EXPECT_EQ(clip->parent(), &parent);
  // The picker's clip goes on top of the existing child, which stays at depth 0.
  EXPECT_EQ(parent.depth_of(clip), 1);
  EXPECT_EQ(clip->x(), -55);
  EXPECT_EQ(clip->y(), 10);

  // Rebuilding while attached keeps the clip where it is.
  p->ClearAndSetColorScheme("Color3");
  EXPECT_EQ(clip->parent(), &parent);
  EXPECT_EQ(clip->children().size(), 10u);

  p->detach();
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(parent.children().size(), 1u);
  p->detach();  // already detached
  EXPECT_EQ(&p->picker(), clip);

  p->attach_to(parent, 0, 0);
  p.reset();  // a picker that goes takes its grid off the screen
  EXPECT_EQ(parent.children().size(), 1u);

  // A parent tree that goes first takes the clip with it; the picker must not touch it later.
  auto holder = std::make_unique<rt::Clip>("Holder", nullptr);
  CvnColorpicker q(5);
  q.attach_to(*holder, 0, 0);
  // No expectation follows: the check is that the picker's destructor, run at the end of the test,
  // copes with a clip that its parent has already destroyed.
  holder.reset();
}

TEST(ColourPicker, TapOnAnAttachedSwatchRunsItsHandler) {
  rt::Stage stage(rt::Services{}, 800, 600);
  stage.set_root(std::make_unique<rt::Clip>("root", nullptr));
  stage.show_root();
  ClickLog log;
  // Declared after the stage, so it is destroyed first and takes its grid off a stage that still
  // exists.
  CvnColorpicker p(7);
  p.SetSizesAndMargin(40, 44, 0, 7);
  p.AddColorsFromScheme("Color2");
  p.AddButtonEventhandlers(log.handler("Color2color"));
  p.attach_to(stage.root(), 100, 0);
  // The column and row in the note count the empty first cell. Within the grid the tap is at 140,
  // 110; swatch column 2 covers x 120 to 160 and swatch row 1 covers y 88 to 132, so the index is
  // 1 * 7 + 2 = 9.
  stage.tap({100 + 40 * 3 + 20, 44 * 2 + 22});  // column 3, row 2: index 9
  ASSERT_EQ(log.targets.size(), 1u);
  EXPECT_EQ(log.targets[0], p.buttons()[9]);
  stage.tap({100 + 20, 22});  // the empty first cell
  EXPECT_EQ(log.targets.size(), 1u);
}

}  // namespace
