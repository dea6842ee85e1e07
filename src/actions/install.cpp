#include "actions/install.h"

namespace actions {

void install(app::AppContext&) {}

}  // namespace actions
