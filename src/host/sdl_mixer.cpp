#include "host/sdl_mixer.h"

#include <cmath>

namespace host {

SdlMixer::~SdlMixer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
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

bool SdlMixer::load(const std::string& name, const std::string& file, std::string& error) {
  if (!open_) return false;
  // Read here, not by the mixer, so that a pipe or a device in the file's place is refused
  // instead of waited on or read without end.
  std::string bytes;
  if (rt::FileFault fault = desktop::read_sound_file(file, bytes)) {
    error = fault.why;
    return false;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) {
    error = Mix_GetError();
    return false;
  }
  if (auto it = chunks_.find(name); it != chunks_.end()) Mix_FreeChunk(it->second);
  chunks_[name] = chunk;
  return true;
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
