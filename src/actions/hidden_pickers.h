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

// Asks a hidden picker for a random colour; false when its handler ended at a step that failed
// (a slot of its cell absent), so the caller ends there too.
bool ask_for_random_colour(app::AppContext& ctx, corvane::utils::CvnColorpicker& picker);

}  // namespace actions
