#pragma once
#include <memory>
#include <optional>
#include <string>

#include "runtime/clip.h"
#include "runtime/drawing.h"

namespace art {

// A value or the one message that says why there is none.
template <class T>
struct Result {
  std::optional<T> value;
  std::string error;
  bool ok() const { return value.has_value(); }
  static Result fail(std::string e) { return {std::nullopt, std::move(e)}; }
};

// Reads and checks an artwork file. Every problem ends the load with one message that
// names the file and the place in it. Anything but a regular file is refused unread, and so is
// a file larger than the bound, 64 MiB.
constexpr size_t kArtworkFileLimit = size_t{64} << 20;
Result<rt::ArtworkDef> load_file(const std::string& path);
Result<rt::ArtworkDef> load_text(const std::string& text, const std::string& name_for_errors);

// Checks what a loaded or generated artwork refers to (symbols, names, paths, cycles).
std::string validate(const rt::ArtworkDef& art, const std::string& name_for_errors);

// Writes the artwork as the loader reads it.
std::string to_json(const rt::ArtworkDef& art);

// Builds the display tree of one symbol: persistent named children, each present on the
// frames that place it, stacked in the order the frames give.
std::unique_ptr<rt::Clip> instantiate(const rt::ArtworkDef& art, const rt::SymbolDef& symbol, const std::string& name);
std::unique_ptr<rt::Clip> instantiate_root(const rt::ArtworkDef& art);

}  // namespace art
