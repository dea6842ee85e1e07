#pragma once
#include "app/context.h"

namespace shell {

// Embedded sounds of the artwork.
inline constexpr const char* kClickSound = "_1Mainbuttons";
inline constexpr const char* kMusicSound = "_2Crusade_HeavyIndustry";

// The sound objects of the root clip: the click `mySound3` plays on `channel2` at volume
// `stmusic`; the music `mySound` on `channel` at volume `st` (root members).
struct Sounds {
  int channel = 0;   // music
  int channel2 = 0;  // latest click
};

// The level of a sound that is on; off is 0.
inline constexpr double kOnVolume = 0.7;

// A new play of the click at the click volume; an earlier click still sounding goes on.
void play_click(app::AppContext& ctx);

// Start-up: one play of the click and one of the music, each muted before anything is heard.
void start_muted(app::AppContext& ctx);
// Start-up: the settings box's two toggles take taps and flip music and sound.
void wire_sound_toggles(app::AppContext& ctx);
// Start-up: the window's activation restores and its deactivation mutes both sounds.
void wire_activation(app::AppContext& ctx);

// The first character choice: music from its start, one click, both on.
void switch_sound_on_first_time(app::AppContext& ctx);
// A new play of the music from its beginning at the music volume.
void restart_music(app::AppContext& ctx);
void stop_music(app::AppContext& ctx);

}  // namespace shell
