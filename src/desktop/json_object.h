#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// The top level of a JSON text. Nested values are walked over and left out; the parser keeps
// its nesting on the heap, not the stack, so no depth of a file from outside can crash a read.
struct JsonObject {
  // "" for an object; otherwise "not a JSON object", or "not valid JSON at line L, column C"
  // with the place where the parser stopped: the last character of the token it could not
  // take, or just past the end of a text that ends too soon.
  std::string error;
  // Each member's text when its value is a string, nothing when it is a value of another
  // type. A name given twice keeps its last value.
  std::map<std::string, std::optional<std::string>> members;
};

JsonObject read_json_object(std::string_view text);

}  // namespace desktop
