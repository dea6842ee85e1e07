#pragma once
#include <string_view>

#include "app/context.h"

namespace corvane::utils {
class CvnColorpicker;
}

namespace actions {

// One of the fifty hidden pickers built at start-up, by member name ("Skin1colors"); nullptr
// if there is none of that name (or before start-up built them).
corvane::utils::CvnColorpicker* hidden_picker(app::AppContext& ctx, std::string_view name);

}  // namespace actions
