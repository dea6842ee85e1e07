#pragma once
#include <string_view>

namespace rt {

// A host as a link may name it, the one rule for the settings file and the links: dotted labels
// of 1 to 63 letters, digits and hyphens, none starting or ending with a hyphen, at most 253
// characters in all, optionally followed by ":PORT" with PORT from 1 to 65535.
bool is_host_name(std::string_view host);

}  // namespace rt
