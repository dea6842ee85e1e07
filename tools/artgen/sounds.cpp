#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "kit.h"

namespace artgen {

namespace {

constexpr int kRate = 22050;

bool write_wav(const std::string& path, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return static_cast<bool>(out);
}

int16_t clip16(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000)); }

std::vector<int16_t> click() {
  std::vector<int16_t> s(kRate / 25);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    s[i] = clip16(0.6 * std::exp(-t * 90) * std::sin(2 * M_PI * 1800 * t));
  }
  return s;
}

// A calm loop in A minor: bass, chords and a small melody, 32 seconds.
std::vector<int16_t> music() {
  const double bpm = 96, beat = 60.0 / bpm;
  const int bars = 13;
  const double chords[4][3] = {{220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {196.0, 246.94, 293.66}, {164.81, 207.65, 246.94}};
  const double melody[16] = {659.25, 587.33, 523.25, 587.33, 523.25, 493.88, 440.0, 493.88,
                             523.25, 587.33, 659.25, 783.99, 659.25, 587.33, 523.25, 493.88};
  const size_t n = static_cast<size_t>(bars * 4 * beat * kRate);
  std::vector<int16_t> s(n);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    int b = static_cast<int>(t / beat);
    double in_beat = t - b * beat;
    const double* ch = chords[(b / 4) % 4];
    double v = 0;
    for (int k = 0; k < 3; ++k) v += 0.08 * std::sin(2 * M_PI * ch[k] * t);
    v += 0.18 * std::sin(2 * M_PI * ch[0] / 2 * t) * std::exp(-in_beat * 3);
    double mf = melody[b % 16];
    v += 0.12 * std::sin(2 * M_PI * mf * t) * std::exp(-in_beat * 4);
    double fade = std::min({1.0, t / 0.5, (double(n) / kRate - t) / 0.5});
    s[i] = clip16(v * fade);
  }
  return s;
}

}  // namespace

bool write_sounds(const std::string& dir, std::string& error) {
  if (!write_wav(dir + "/click.wav", click()) || !write_wav(dir + "/music.wav", music())) {
    error = "cannot write the sounds into " + dir;
    return false;
  }
  return true;
}

}  // namespace artgen
