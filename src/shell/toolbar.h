#pragma once
#include "app/context.h"

namespace shell {

// Entry scripts of both toolbars: permission file, save handler, the permission dialog's OK
// and the check marks' stop and hide.
void install_toolbars(app::AppContext& ctx);

// Both save buttons shown and their disabled twins hidden, or the other way round.
void set_saving_enabled(app::AppContext& ctx, bool enabled);

// "file://" and the path, with every byte outside the unreserved set and "/" percent-escaped.
std::string file_url(std::string_view path);

}  // namespace shell
