#pragma once
#include <memory>

#include "app/context.h"
#include "runtime/clock.h"

namespace shell {

// The advert retry timer `adTimer`, made stopped at start-up.
struct Adverts {
  std::unique_ptr<rt::Timer> adTimer;
};

// Start-up: the countdown's step, start and value, and the retry timer.
void create_advert_timer(app::AppContext& ctx);

// The advert step: with adverts allowed, shows an advert when one is ready and otherwise
// (re)starts the countdown to ask again. A character choice also hides the title screen here.
enum class AdvertCaller { CharacterChoice, Retry };
void ShowInterstitial(app::AppContext& ctx, AdvertCaller caller);

}  // namespace shell
