#include "shell/adverts.h"

#include "shell/startup_tree.h"

namespace shell {

namespace {

rt::Timer* ad_timer(app::AppContext& ctx) { return ctx.state<Adverts>().adTimer.get(); }

void restart_countdown(app::AppContext& ctx) {
  root_members(ctx).set("ts", 2.0);
  root_members(ctx).set("cds", root_num(ctx, "ts"));
}

// Every third tick asks again: the countdown goes 2, 1, 0 and the tick that finds 0 asks.
void adTick(app::AppContext& ctx) {
  if (root_num(ctx, "cds") == 0) {
    restart_countdown(ctx);
    if (rt::Timer* t = ad_timer(ctx)) {
      t->stop();
      t->events().remove("timer", "adTick");
    }
    ShowInterstitial(ctx, AdvertCaller::Retry);
    return;
  }
  root_members(ctx).set("cds", root_num(ctx, "cds") - root_num(ctx, "cdDec"));
}

}  // namespace

void create_advert_timer(app::AppContext& ctx) {
  root_members(ctx).set("cdDec", 1.0);
  root_members(ctx).set("ts", 2.0);
  root_members(ctx).set("cds", root_num(ctx, "ts"));
  ctx.state<Adverts>().adTimer = std::make_unique<rt::Timer>(ctx.stage().clock(), root_num(ctx, "cdDec") * 100);
}

void ShowInterstitial(app::AppContext& ctx, AdvertCaller caller) {
  if (!root_flag(ctx, "startAds")) return;
  auto* ads = ctx.services().ads;
  if (ads && ads->advert_ready()) {
    ads->show_advert();
  } else {
    ctx.trace("Inters Not Ready");
    restart_countdown(ctx);
    if (rt::Timer* t = ad_timer(ctx)) {
      t->start();  // a running timer goes on undisturbed
      t->on_tick(rt::make_handler("adTick", [&ctx](rt::Event&) { adTick(ctx); }));
    }
  }
  // A retry may come after Home has brought the title screen back; only a character choice
  // leaves the title screen.
  if (caller == AdvertCaller::CharacterChoice)
    set_shown(ctx, {"Playgame1", "Playgame2", "Playgame3", "Playgame4", "Playgame5", "Playgame6", "titletext", "Linkbutton2",
                    "titleBG"},
              false);
}

}  // namespace shell
