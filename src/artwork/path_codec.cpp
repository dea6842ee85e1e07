/*
 * Converts a path of floats to and from base64 text. Each opcode and coordinate becomes a signed
 * 16-bit number, low byte first, with coordinates scaled by kPathUnit and rounded. Nothing in the
 * text marks where a segment starts, so both directions must agree on how many coordinates follow
 * each opcode.
 */
#include "artwork/path_codec.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "runtime/drawing.h"

namespace art {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bytes outside the alphabet map to -1. '=' is one of them, so padding in a wrong place is refused
// like any other stray character.
constexpr std::array<int8_t, 256> decode_table() {
  std::array<int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}
constexpr auto kDecode = decode_table();

}  // namespace

std::optional<std::string> pack_path(const std::vector<float>& path) {
  std::vector<uint8_t> bytes;
  bytes.reserve(path.size() * 2);
  for (size_t i = 0; i < path.size();) {
    const int op = static_cast<int>(path[i]);
    const size_t n = op == rt::kCubic ? 6 : op == rt::kClose ? 0 : 2;
    auto put = [&](long v) {
      bytes.push_back(static_cast<uint8_t>(v & 0xff));
      bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    };
    put(op);
    ++i;
    for (size_t k = 0; k < n && i < path.size(); ++k, ++i) {
      const double q = std::round(path[i] * kPathUnit);
      // The negated test also refuses NaN, for which both comparisons are false. A coordinate too
      // large for 16 bits ends the packing, as it would otherwise wrap.
      if (!(q >= -32768 && q <= 32767)) return std::nullopt;
      put(static_cast<long>(q));
    }
  }
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Missing bytes count as 0: a last group of the two bytes 1 and 0 gives 0x010000, whose
    // six-bit values 0, 16 and 0 are written as "AQA=".
    const uint32_t b = static_cast<uint32_t>(bytes[i]) << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                       (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kAlphabet[(b >> 18) & 63];
    out += kAlphabet[(b >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(b >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[b & 63] : '=';
  }
  return out;
}

std::optional<std::vector<float>> unpack_path(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    int v[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        v[k] = 0;
        ++pad;
        continue;
      }
      if (pad) return std::nullopt;  // nothing may follow padding
      v[k] = kDecode[static_cast<unsigned char>(c)];
      if (v[k] < 0) return std::nullopt;
    }
    const uint32_t b = static_cast<uint32_t>(v[0]) << 18 | v[1] << 12 | v[2] << 6 | v[3];
    bytes.push_back(static_cast<uint8_t>(b >> 16));
    // Each '=' drops one byte, so "AQA=" gives back just 1 and 0.
    if (pad < 2) bytes.push_back(static_cast<uint8_t>(b >> 8));
    if (pad < 1) bytes.push_back(static_cast<uint8_t>(b));
  }
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::vector<float> path;
  path.reserve(bytes.size() / 2);
  for (size_t i = 0; i < bytes.size();) {
    auto get = [&] {
      // The cast restores the sign: the bytes 0xff 0xff join to 65535 and become -1.
      const auto raw = static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8);
      i += 2;
      return raw;
    };
    const int op = get();
    path.push_back(static_cast<float>(op));
    // An unknown opcode takes no coordinates and stays in the result, and a segment cut off by the
    // end is returned short; the caller has to check for both.
    const size_t n = op == rt::kCubic ? 6 : op == rt::kClose ? 0 : op == rt::kMove || op == rt::kLine ? 2 : 0;
    for (size_t k = 0; k < n && i < bytes.size(); ++k) path.push_back(static_cast<float>(get() / kPathUnit));
  }
  return path;
}

}  // namespace art
