#include "shell/picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "panels/characters.h"
#include "runtime/window_bound.h"
#include "shell/visible.h"

namespace shell {

namespace {

struct Watermark {
  std::string_view rig, watermark;
};
const std::array<Watermark, 6> kWatermarks{{
    {"WarriorCharacter", "WarriorWatermark"},
    {"EmpressCharacter", "EmpressWatermark"},
    {"NobleCharacter", "NobleWatermark"},
    {"ScienceCharacter", "ScienceWatermark"},
    {"CatCharacter", "CatWatermark"},
    {"AssassinCharacter", "AssassinWatermark"},
}};

rt::Clip* watermark_of(rt::Clip& rig) {
  for (const auto& w : kWatermarks)
    if (w.rig == rig.name()) return rig.child(w.watermark);
  return nullptr;
}

// The largest picture a save draws or makes is the largest window, so that every window can
// save and a rig reaching far past the window cannot ask for more memory than there is.
bool drawable(int w, int h) { return w >= 1 && h >= 1 && rt::within_window_bound(w, h); }

// A measure cut to whole pixels; anything that is not a positive finite size becomes 0.
int whole(double v) { return std::isfinite(v) && v > 0 ? static_cast<int>(std::min(v, 1e9)) : 0; }
int pixel_at(double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9)) : 0; }

// The w × h rectangle of `from` whose top left corner is (x, y), on opaque white where the
// rectangle leaves `from`.
rt::Image copy_out(const rt::Image& from, int x, int y, int w, int h) {
  rt::Image inside = from.crop(x, y, w, h);
  if (inside.width == w && inside.height == h) return inside;
  rt::Image out;
  out.width = w;
  out.height = h;
  out.pixels.assign(static_cast<size_t>(w) * h, 0xffffffffu);
  const int dx = std::clamp(x, 0, from.width) - x, dy = std::clamp(y, 0, from.height) - y;
  for (int row = 0; row < inside.height && dy + row < h; ++row)
    for (int col = 0; col < inside.width && dx + col < w; ++col)
      out.pixels[static_cast<size_t>(dy + row) * w + dx + col] = inside.at(col, row);
  return out;
}

// Draws the root into a shot_w × shot_h picture, copies the w × h rectangle at (x, y) out of
// it into the photo library and plays the toolbar's check mark once the picture is in.
void take_picture(app::AppContext& ctx, std::string_view check_mark, int shot_w, int shot_h, double x, double y, int w,
                  int h) {
  rt::PhotoLibrary* photos = ctx.services().photos;
  if (!photos || !photos->takes_pictures()) {
    ctx.trace("not supported.");
    return;
  }
  rt::ScreenCapture* capture = ctx.services().capture;
  const int px = pixel_at(x), py = pixel_at(y);
  // The shot stops where the rectangle ends: what lies further right or down is never copied,
  // and what it does hold is drawn as a whole shot would draw it.
  shot_w = std::min(shot_w, std::max(1, px + w));
  shot_h = std::min(shot_h, std::max(1, py + h));
  if (!capture || !drawable(shot_w, shot_h) || !drawable(w, h)) {
    ctx.trace("save failed.");
    return;
  }
  const rt::Image shot = capture->capture(ctx.root(), shot_w, shot_h);
  // A screen the platform cannot draw comes back empty: copying out of it would make an
  // all-white picture.
  if (shot.width != shot_w || shot.height != shot_h) {
    ctx.trace("save failed.");
    return;
  }
  if (!photos->add(copy_out(shot, px, py, w, h))) {
    ctx.trace("save failed.");
    return;
  }
  if (rt::Clip* mark = ctx.find(check_mark)) {
    mark->set_visible(true);
    mark->play();  // a mark still playing from an earlier save plays on from where it is
  }
}

}  // namespace

void save_screenshot(app::AppContext& ctx) {
  rt::Clip* tabs = ctx.find("Panels1");
  rt::Clip* tools = ctx.find("Panels3");
  const bool tabs_shown = tabs && tabs->visible(), tools_shown = tools && tools->visible();
  if (tabs) tabs->set_visible(false);
  if (tools) tools->set_visible(false);
  if (rt::Clip* rig = visible_rig(ctx)) {
    rt::Clip* mark = watermark_of(*rig);
    if (mark) mark->set_visible(true);
    const int W = ctx.stage().width(), H = ctx.stage().height();
    const int w = whole(rig->width()), h = whole(rig->height());
    if (rig->width() > W)
      // A rig wider than the window gives the window's strip from its left edge.
      take_picture(ctx, "Panels3.checkMark", w, H, 0, rig->y(), W, h);
    else
      take_picture(ctx, "Panels3.checkMark", W, H, rig->x(), rig->y(), w, h);
    if (mark) mark->set_visible(false);
  }
  // Back to how they were: a bar hidden before the capture stays hidden.
  if (tabs) tabs->set_visible(tabs_shown);
  if (tools) tools->set_visible(tools_shown);
}

void save_screenshot_landscape(app::AppContext& ctx) {
  rt::Clip* rig = visible_rig(ctx);
  if (!rig) return;
  rt::Clip* mark = watermark_of(*rig);
  if (mark) mark->set_visible(true);
  take_picture(ctx, "Panels3landscape.checkMarklandscape", ctx.stage().width(), ctx.stage().height(), rig->x(), rig->y(),
               whole(rig->width()), whole(rig->height()));
  if (mark) mark->set_visible(false);
}

}  // namespace shell
