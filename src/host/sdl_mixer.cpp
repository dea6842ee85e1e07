#include "host/sdl_mixer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace host {

namespace {

constexpr uint64_t kPieceFrames = 4096;

// The samples SDL decoded from a WAV file, converted into the mixer's format in a buffer of exactly
// the frames they make at its rate (of `len` bytes, freed with std::free); null, with the reason,
// when they cannot be. They go through an audio stream a piece at a time, so that beside SDL's
// samples and the buffer they go into the conversion holds only a piece's worth.
Uint8* to_mixer(const SDL_AudioSpec& from, const Uint8* wav, Uint32 wav_len, Uint32& len, std::string& why) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const uint64_t frame = static_cast<uint64_t>(from.channels) * SDL_AUDIO_BITSIZE(from.format) / 8;
  const uint64_t frames = wav_len / frame;
  const uint64_t size = desktop::resampled_size(frames, static_cast<uint64_t>(from.freq), {rate, channels, SDL_AUDIO_BITSIZE(format) / 8});
  SDL_AudioStream* stream = SDL_NewAudioStream(from.format, from.channels, from.freq, format, static_cast<Uint8>(channels), rate);
  // The stream counts bytes in an int.
  Uint8* out = size <= INT_MAX ? static_cast<Uint8*>(std::malloc(std::max<uint64_t>(size, 1))) : nullptr;
  if (!stream || !out) {
    why = stream ? "out of memory" : SDL_GetError();
    SDL_FreeAudioStream(stream);
    std::free(out);
    return nullptr;
  }
  uint64_t got = 0;
  auto put = [&](const Uint8* piece, uint64_t bytes) {
    if (SDL_AudioStreamPut(stream, piece, static_cast<int>(bytes)) != 0) return false;
    const int n = got < size ? SDL_AudioStreamGet(stream, out + got, static_cast<int>(size - got)) : 0;
    got += static_cast<uint64_t>(std::max(n, 0));
    return n >= 0;
  };
  bool ok = true;
  for (uint64_t at = 0; ok && at < frames; at += kPieceFrames)
    ok = put(wav + at * frame, std::min(kPieceFrames, frames - at) * frame);
  // The resampler holds the last frames back until more follow, and flushing does not always give
  // them back; silence after them pushes them out. A second of it (two pieces at least) is plenty.
  const std::vector<Uint8> silence(kPieceFrames * frame, from.format == AUDIO_U8 ? 0x80 : 0);
  const uint64_t most_silence = std::max(static_cast<uint64_t>(from.freq), 2 * kPieceFrames);
  for (uint64_t pushed = 0; ok && got < size && pushed < most_silence; pushed += kPieceFrames) ok = put(silence.data(), silence.size());
  SDL_FreeAudioStream(stream);
  if (!ok) {
    why = SDL_GetError();
    std::free(out);
    return nullptr;
  }
  len = static_cast<Uint32>(got);
  return out;
}

}  // namespace

SdlMixer::~SdlMixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (const Decoded& d : decoded_) {
    Mix_FreeChunk(d.chunk);
    std::free(d.samples);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

desktop::AudioFormat SdlMixer::format() const {
  int rate = 0, channels = 0;
  Uint16 samples = 0;
  Mix_QuerySpec(&rate, &samples, &channels);
  return {rate, channels, SDL_AUDIO_BITSIZE(samples) / 8};
}

bool SdlMixer::decode(const std::string& name, std::string bytes, std::string& why) {
  SDL_AudioSpec spec;
  Uint8* wav = nullptr;
  Uint32 wav_len = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &wav, &wav_len)) {
    why = SDL_GetError();
    return false;
  }
  std::string().swap(bytes);
  Uint32 len = 0;
  Uint8* samples = to_mixer(spec, wav, wav_len, len, why);
  SDL_FreeWAV(wav);
#ifdef __GLIBC__
  // glibc keeps what it freed for reuse once it has seen blocks this large freed, and the file and
  // its samples as SDL decoded them would stay with the process beside the sound.
  malloc_trim(0);
#endif
  if (!samples) return false;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, len);
  if (!chunk) {
    why = Mix_GetError();
    std::free(samples);
    return false;
  }
  decoded_.push_back({chunk, samples});
  chunks_[name] = chunk;
  return true;
}

void SdlMixer::share(const std::string& name, const std::string& decoded) {
  if (auto it = chunks_.find(decoded); it != chunks_.end()) chunks_[name] = it->second;
}

void SdlMixer::set_volume(int channel, double volume) {
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool SdlMixer::start(int channel, const std::string& sound) {
  auto it = chunks_.find(sound);
  if (it == chunks_.end()) return false;
  return Mix_PlayChannel(channel, it->second, 0) == channel;
}

}  // namespace host
