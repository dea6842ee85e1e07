#include "colour/install.h"

namespace colour {

void install(app::AppContext&) {}

}  // namespace colour
