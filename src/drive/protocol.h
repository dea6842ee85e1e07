#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "runtime/window_bound.h"

namespace drive {

// The longest `advance`: replayed exactly, tick by tick, so its cost grows with it.
inline constexpr double kLongestAdvanceMs = 3'600'000;
// The window is held to rt::within_window_bound: every redraw and screenshot allocates and
// fills the whole window, so its cost grows with it. Whether a size the driver is given (down
// to whole pixels, negatives as 0) is within it:
bool size_within(double w, double h);
// What the bound is, for the answer that refuses a size past it.
std::string size_bound_text();
// The longest command line, in bytes without its newline: a longer one is answered with one
// error and skipped, so a script without newlines cannot fill memory.
inline constexpr size_t kLongestLine = size_t{1} << 20;
// How many of the latest pictures keep their pixels for `pixel`; older ones keep their size.
inline constexpr size_t kPicturesKept = 8;

// The driver's line protocol: one command in, its answer lines out.
class Protocol {
 public:
  explicit Protocol(Harness& h) : h_(h) { h_.photos.kept = kPicturesKept; }
  // Runs one line; returns the answer lines (none for most commands).
  std::vector<std::string> run(const std::string& line);
  // Runs every line of a script, writing answers to out as they come; before each line, `stop`
  // (when given) may end the script there, the command running then having finished.
  void run_all(std::istream& in, std::ostream& out, const std::function<bool()>& stop = {});

 private:
  std::vector<std::string> get(const std::vector<std::string>& args);
  Harness& h_;
  size_t pictures_seen_ = 0;  // pictures listed so far; the numbering counts every one
};

}  // namespace drive
