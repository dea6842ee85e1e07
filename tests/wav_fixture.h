#pragma once
// WAV files made in memory, for sizing and decoding sounds.
#include <cstdint>
#include <string>

namespace wav_test {

inline std::string le(uint32_t v, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
  return out;
}

// A RIFF chunk; `length` is what its header claims, by default its body's size. An odd body is padded.
inline std::string chunk(const std::string& id, const std::string& body, uint32_t length = UINT32_MAX) {
  return id + le(length == UINT32_MAX ? static_cast<uint32_t>(body.size()) : length, 4) + body + std::string(body.size() % 2, '\0');
}

// A format chunk; `align` 0 is a frame's bytes, as an honest file gives it, and `extra` follows the
// common fields.
inline std::string format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t align = 0, const std::string& extra = "") {
  if (!align) align = static_cast<uint16_t>(channels * bits / 8);
  return chunk("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2) + extra);
}

// The extensible format chunk, its encoding given as the first two bytes of its GUID.
inline std::string extensible(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t align = 0) {
  const std::string guid_rest("\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 14);
  return format(0xfffe, channels, rate, bits, align, le(22, 2) + le(bits, 2) + le(0, 4) + le(encoding, 2) + guid_rest);
}

inline std::string riff(const std::string& chunks) { return "RIFF" + le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

// `bytes` of silence, encoded as `tag` says (1 PCM, 2 ADPCM).
inline std::string wav(uint32_t rate, uint16_t channels, uint16_t bits, size_t bytes, uint16_t tag = 1) {
  return riff(format(tag, channels, rate, bits) + chunk("data", std::string(bytes, '\0')));
}

}  // namespace wav_test
