/*
 * Joins the shell's visible character to its action rows, matching by address: a table must point
 * at the very panels::Character object the shell returns, or no rows are found.
 */
#include "actions/actions.h"
#include "actions/tables.h"
#include "shell/visible.h"

namespace actions {

// Filled on the first call, so it does not depend on the initialisation order of other files'
// statics.
const std::array<const CharacterActions*, 6>& character_actions() {
  static const std::array<const CharacterActions*, 6> all = {&warrior_actions(), &empress_actions(),
                                                             &noble_actions(),   &science_actions(),
                                                             &cat_actions(),     &assassin_actions()};
  return all;
}

VisibleCharacter visible_character(app::AppContext& ctx) {
  const panels::Character* c = shell::visible_character(ctx);
  if (!c) return {};
  for (const auto* rows : character_actions())
    if (rows->character == c) return {rows, shell::rig_of(ctx, *c)};
  return {};
}

}  // namespace actions
