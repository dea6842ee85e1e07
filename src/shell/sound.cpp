#include "shell/sound.h"

namespace shell {

void play_click(app::AppContext& ctx) {
  auto* sound = ctx.services().sound;
  if (!sound) return;
  auto& s = ctx.state<Sounds>();
  s.channel2 = sound->play(kClickSound);
  sound->set_volume(s.channel2, ctx.root().members().num("stmusic", 0));
}

}  // namespace shell
