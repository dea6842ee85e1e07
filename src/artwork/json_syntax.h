#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace art {

// Where a JSON text first breaks the grammar, for a message a person can act on.
struct SyntaxError {
  size_t line = 1, column = 1;  // from 1; columns count characters, not bytes
  std::string reason;
};

// Reads the whole text as the parser does, including its limits: a value nested deeper than
// max_depth, an integer beyond 64 bits and a number beyond double range are errors too.
// Runs only after the parser refused a text, so it favours plain code over speed.
std::optional<SyntaxError> find_syntax_error(std::string_view text, size_t max_depth);

}  // namespace art
