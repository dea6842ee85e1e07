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

// A new play of the click at the click volume; an earlier click still sounding goes on.
void play_click(app::AppContext& ctx);

}  // namespace shell
