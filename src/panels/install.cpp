/*
 * Installs the page scripts of each character's items panel in turn.
 */
#include "panels/install.h"

#include "panels/characters.h"
#include "panels/common/page_scripts.h"

namespace panels {

void install(app::AppContext& ctx) {
  for (const Character* c : characters()) install_panel(ctx, *c);
}

}  // namespace panels
