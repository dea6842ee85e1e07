#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/context.h"

// Small helpers the shell's scripts and handlers share for the root's tree and members.
namespace shell {

// Shows or hides clips by their paths below the root, in the order given. A path the artwork
// lacks is skipped; the artwork test checks that every path named here exists.
inline void set_shown(app::AppContext& ctx, std::initializer_list<std::string_view> paths, bool shown) {
  for (std::string_view p : paths)
    if (rt::Clip* c = ctx.find(p)) c->set_visible(shown);
}

// Wires a clip's taps to a named handler; wiring the same name again leaves one binding.
template <class F>
void wire(app::AppContext& ctx, std::string_view path, std::string_view handler, F&& fn) {
  if (rt::Clip* c = ctx.find(path)) c->on("click", rt::make_handler(std::string(handler), [fn](rt::Event&) { fn(); }));
}

inline rt::Members& root_members(app::AppContext& ctx) { return ctx.root().members(); }
inline double root_num(app::AppContext& ctx, const char* name) { return ctx.root().members().num(name); }
inline bool root_flag(app::AppContext& ctx, const char* name) { return ctx.root().members().flag(name); }

}  // namespace shell
