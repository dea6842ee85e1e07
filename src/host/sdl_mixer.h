#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "desktop/channel_sound.h"
#include "desktop/sound_load.h"

namespace host {

// SDL2_mixer's channels, with the artwork's sounds loaded as chunks.
class SdlMixer : public desktop::Mixer, public desktop::SoundDecoder {
 public:
  static constexpr int kChannels = 16;
  ~SdlMixer() override;
  // Opens the audio device; false (with the reason in error) when there is none.
  bool open(std::string& error);
  desktop::AudioFormat format() const override;
  // Keeps only the samples the mixer plays: SDL_mixer's own loading would keep its whole
  // conversion buffer, several times their size.
  bool decode(const std::string& name, std::string bytes, std::string& why) override;
  void share(const std::string& name, const std::string& decoded) override;

  int channels() const override { return open_ ? kChannels : 0; }
  bool busy(int channel) const override { return Mix_Playing(channel) != 0; }
  void set_volume(int channel, double volume) override;
  bool start(int channel, const std::string& sound) override;
  void halt(int channel) override { Mix_HaltChannel(channel); }

 private:
  bool open_ = false;
  struct Decoded {
    Mix_Chunk* chunk;
    Uint8* samples;  // what it plays, ours to free after it
  };
  std::map<std::string, Mix_Chunk*> chunks_;  // by sound name; several names may share one
  std::vector<Decoded> decoded_;               // each chunk once, to be freed
};

}  // namespace host
