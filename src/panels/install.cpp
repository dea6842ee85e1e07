#include "panels/install.h"

namespace panels {

void install(app::AppContext&) {}

}  // namespace panels
