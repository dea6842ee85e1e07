#include "shell/toolbar.h"

#include <array>
#include <string_view>

#include "shell/picture.h"
#include "shell/window.h"
#include "shell/zoom.h"

namespace shell {

namespace {

constexpr std::string_view kPermissionFile = "somefile.txt";
constexpr std::string_view kDialog = "Settingboxes.dialogBox";
constexpr std::string_view kOkay = "Settingboxes.dialogBox.okaybtn";

struct Toolbar {
  std::string_view bar;
  std::string_view file;          // member of the bar holding its permission file's location
  std::string_view save_button;
  std::string_view save_handler;
  std::string_view check_mark;
  void (*capture)(app::AppContext&);
};

const std::array<Toolbar, 2> kToolbars{{
    {"Panels3", "file", "Savepicbutton", "saveToDiscSave", "checkMark", save_screenshot},
    {"Panels3landscape", "filelandscape", "Savepicbuttonlandscape", "saveToDiscSavelandscape", "checkMarklandscape",
     save_screenshot_landscape},
}};
const Toolbar& kPortrait = kToolbars[0];
const Toolbar& kLandscape = kToolbars[1];

struct SaveButtons {
  std::string_view button, disabled;
};
const std::array<SaveButtons, 2> kSaveButtons{{
    {"Panels3.Savepicbutton", "Panels3.Savepicbuttonfalse"},
    {"Panels3landscape.Savepicbuttonlandscape", "Panels3landscape.Savepicbuttonlandscapefalse"},
}};

struct Permission {
  // The toolbar whose request was refused last: the permission dialog's OK asks again for it
  // alone, so one press never leads to two requests or two pictures.
  const Toolbar* refused = nullptr;
};

void show(app::AppContext& ctx, std::string_view path, bool visible) {
  if (rt::Clip* c = ctx.find(path)) c->set_visible(visible);
}

// The toolbar shown for the window as it is now.
const Toolbar& shown_toolbar(app::AppContext& ctx) { return is_wide(ctx.stage()) ? kLandscape : kPortrait; }

void answer(app::AppContext& ctx, const Toolbar& t, rt::PermissionAnswer a) {
  if (a == rt::PermissionAnswer::Granted) {
    show(ctx, kDialog, false);
    // Saving is off while zoomed; a grant that comes then (the zoom button stays in reach
    // around the dialog, and answers come later) takes no picture.
    if (is_zoomed(ctx)) return;
    // The window may have turned while the question was open: the picture is taken as the
    // screen now stands, so a narrow layout's bars never end up in it.
    shown_toolbar(ctx).capture(ctx);
  } else {
    ctx.state<Permission>().refused = &t;
    show(ctx, kDialog, true);
  }
}

void ask_permission(app::AppContext& ctx, const Toolbar& t) {
  rt::Clip* bar = ctx.find(t.bar);
  const rt::Value* file = bar ? bar->members().find(std::string(t.file)) : nullptr;
  rt::PermissionService* permission = ctx.services().permission;
  const bool asked = permission && file && std::holds_alternative<std::string>(*file) &&
                     permission->request(std::get<std::string>(*file),
                                         [&ctx, &t](rt::PermissionAnswer a) { answer(ctx, t, a); });
  if (!asked) ctx.trace("request error...");
}

void grant_permission(app::AppContext& ctx) {
  show(ctx, kDialog, false);
  const Toolbar* t = ctx.state<Permission>().refused;
  // Nothing refused yet (the dialog was never shown): ask for the toolbar on screen.
  if (!t) t = &shown_toolbar(ctx);
  ask_permission(ctx, *t);
}

void toolbar_entry(app::AppContext& ctx, const Toolbar& t) {
  rt::Clip* bar = ctx.find(t.bar);
  if (!bar) return;
  std::string location;
  if (rt::PermissionService* p = ctx.services().permission) location = p->documents_folder() + "/" + std::string(kPermissionFile);
  bar->members().set(std::string(t.file), location);
  ctx.trace("url_txt:" + file_url(location));
  if (rt::Clip* b = bar->child(t.save_button))
    b->on("click", rt::make_handler(std::string(t.save_handler), [&ctx, &t](rt::Event&) { ask_permission(ctx, t); }));
  if (rt::Clip* ok = ctx.find(kOkay))
    ok->on("press", rt::make_handler("grantPermission_fnc", [&ctx](rt::Event&) { grant_permission(ctx); }));
}

// Frame 1 rests, frame 13 hides: one play shows the mark once and leaves it on frame 1.
void script_check_mark(rt::Clip* mark) {
  if (!mark) return;
  mark->set_frame_script(1, [mark] { mark->stop(); });
  mark->set_frame_script(13, [mark] { mark->set_visible(false); });
}

}  // namespace

std::string file_url(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char ch : path) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                       ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/';
    if (plain) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

void set_saving_enabled(app::AppContext& ctx, bool enabled) {
  for (const auto& s : kSaveButtons) show(ctx, s.button, enabled);
  for (const auto& s : kSaveButtons) show(ctx, s.disabled, !enabled);
}

void install_toolbars(app::AppContext& ctx) {
  // The app stays in use around the permission dialog, so a box opened beside it (the confirm
  // box, the settings box, the consent menu) must stand above it: it covers the dialog with the
  // rest of the screen until it closes, whatever order the artwork gives the boxes.
  if (rt::Clip* dialog = ctx.find(kDialog)) dialog->parent()->send_to_back(dialog);
  for (const Toolbar& t : kToolbars) {
    rt::Clip* bar = ctx.find(t.bar);
    if (!bar) continue;
    script_check_mark(bar->child(t.check_mark));
    bar->set_frame_script(1, [&ctx, &t] { toolbar_entry(ctx, t); });
  }
}

}  // namespace shell
