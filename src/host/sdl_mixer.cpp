#include "host/sdl_mixer.h"

#include <cmath>

namespace host {

SdlMixer::~SdlMixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : decoded_) Mix_FreeChunk(chunk);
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

bool SdlMixer::decode(const std::string& name, const std::string& bytes, std::string& why) {
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    why = Mix_GetError();
    return false;
  }
  decoded_.push_back(chunk);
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
