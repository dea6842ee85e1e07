#include "shell/install.h"

namespace shell {

void install(app::AppContext&) {}

}  // namespace shell
