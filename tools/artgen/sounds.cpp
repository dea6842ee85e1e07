#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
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

// 0..1 rise over `attack` seconds from the start, fall over `release` to the end.
double envelope(double t, double length, double attack, double release) {
  if (t < 0 || t > length) return 0;
  return std::min({1.0, t / attack, (length - t) / release});
}

// A short soft tick: a falling tone with a touch of a brighter partial, quick to fade.
std::vector<int16_t> click() {
  std::vector<int16_t> s(kRate * 55 / 1000);
  std::minstd_rand noise(5);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = double(i) / kRate;
    double f = 1100 + 500 * std::exp(-t * 120);  // a slight fall in pitch reads as a tap
    phase += 2 * M_PI * f / kRate;
    double env = envelope(t, double(s.size()) / kRate, 0.0012, 0.006) * std::exp(-t * 85);
    double v = std::sin(phase) + 0.25 * std::sin(3.1 * phase);
    if (t < 0.003) v += 0.3 * (double(noise()) / noise.max() * 2 - 1) * (1 - t / 0.003);
    s[i] = clip16(0.45 * env * v);
  }
  return s;
}

// A calm piece in A minor, 32 seconds: soft pads, a plucked bass, a bell melody and an echo.
std::vector<int16_t> music() {
  const double beat = 60.0 / 90, bar = 4 * beat;
  const int bars = 12;
  const double chords[4][3] = {{220.0, 261.63, 329.63}, {174.61, 220.0, 261.63}, {261.63, 329.63, 392.0}, {196.0, 246.94, 293.66}};
  // Melody, one note per beat (0 = rest), over four bars; it changes a little on each pass.
  const double tune[3][16] = {
      {659.25, 0, 587.33, 523.25, 523.25, 0, 440.0, 0, 523.25, 587.33, 659.25, 0, 587.33, 0, 493.88, 0},
      {659.25, 783.99, 659.25, 0, 698.46, 0, 659.25, 523.25, 659.25, 0, 783.99, 659.25, 587.33, 0, 0, 0},
      {880.0, 0, 783.99, 659.25, 698.46, 659.25, 523.25, 0, 659.25, 587.33, 523.25, 0, 493.88, 0, 0, 0},
  };
  const size_t n = static_cast<size_t>(bars * bar * kRate);
  std::vector<double> mixdown(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    int b = static_cast<int>(t / bar);
    double in_bar = t - b * bar;
    const double* ch = chords[b % 4];
    double v = 0;
    double pad = envelope(in_bar, bar, 0.5, 0.35);
    for (int k = 0; k < 3; ++k)
      v += 0.05 * pad * (std::sin(2 * M_PI * ch[k] * t) + 0.6 * std::sin(2 * M_PI * ch[k] * 1.004 * t));
    // Bass on beats one and three.
    double in_half = std::fmod(in_bar, 2 * beat);
    v += 0.2 * std::min(1.0, in_half / 0.01) * std::exp(-in_half * 2.5) * std::sin(2 * M_PI * ch[0] / 2 * t);
    int beat_no = static_cast<int>(t / beat);
    double f = tune[(b / 4) % 3][beat_no % 16];
    double in_beat = t - beat_no * beat;
    if (f > 0) {
      double bell = std::min(1.0, in_beat / 0.008) * std::exp(-in_beat * 3.2);
      v += 0.11 * bell * (std::sin(2 * M_PI * f * t) + 0.25 * std::sin(4 * M_PI * f * t) + 0.08 * std::sin(6 * M_PI * f * t));
    }
    mixdown[i] = v;
  }
  const size_t delay = static_cast<size_t>(0.33 * kRate);
  for (size_t i = delay; i < n; ++i) mixdown[i] += 0.28 * mixdown[i - delay];
  double peak = 1e-9;
  for (double v : mixdown) peak = std::max(peak, std::abs(v));
  std::vector<int16_t> s(n);
  const double length = double(n) / kRate;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    s[i] = clip16(0.8 / peak * mixdown[i] * envelope(t, length, 1.0, 1.5));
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
