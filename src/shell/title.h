#pragma once
#include "app/context.h"
#include "shell/title_table.h"

namespace shell {

// Start-up: the site link, the six character buttons and the privacy button.
void wire_title(app::AppContext& ctx);

// Leaves the title screen for the editing screen of one character.
void choose_character(app::AppContext& ctx, const CharacterChoice& choice);

}  // namespace shell
