#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "runtime/clip.h"
#include "runtime/colour_transform.h"
#include "runtime/events.h"

namespace corvane::utils {

// Colour helpers without state. A colour is 0xRRGGBB in an unsigned 32-bit value; bits above
// 23 are ignored wherever a channel is masked out.
class Common {
 public:
  struct HSB {
    int h = 0;  // whole degrees, 0 to 360
    int s = 0;  // whole percent, 0 to 100
    int b = 0;  // whole percent, 0 to 100
  };
  using HslList = std::array<double, 3>;      // h, s, l, each 0 to 1
  using ChannelList = std::array<double, 3>;  // red, green, blue on 0 to 255

  Common() = delete;

  static std::vector<uint32_t> CreateColorArray(std::initializer_list<uint32_t> colours);
  static std::vector<uint32_t> CreateColorArray(std::span<const uint32_t> colours);
  // Black for colours brighter than the middle of the brightness scale, white for the others.
  static uint32_t GetContrastingColor(uint32_t colour);
  static HSB hex2Hsb(double colour);
  // Tints white art to exactly the colour; shaded art is multiplied channel by channel.
  static rt::ColourTransform GetColorTransform(uint32_t colour);

  // Leaves the handler bound exactly once, behind the button's other click handlers.
  static void AddButtonClickEventhandler(rt::Clip& button, rt::HandlerRef handler);
  static void RemoveButtonClickEventhandler(rt::Clip& button, const rt::HandlerRef& handler);
  // A click without a pointer, as a tap gives: handlers run now, and it rises through the parents.
  static void dispatchClickEventFrom(rt::Clip& clip);

  static HslList rgbToHsl(double red, double green, double blue);
  static ChannelList hslToRgb(double h, double s, double l);
  // Channels are rounded (halves up) and held to 0..255; a channel that is not a number counts as 0.
  static uint32_t rgbToUint(const ChannelList& rgb);
  static uint32_t hslToUint(const HslList& hsl);
  static ChannelList hex2rgb(uint32_t colour);
  static uint32_t rgb2hex(const ChannelList& rgb);
};

}  // namespace corvane::utils
