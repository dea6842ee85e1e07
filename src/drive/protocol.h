#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "drive/harness.h"

namespace drive {

// The longest `advance`: replayed exactly, tick by tick, so its cost grows with it.
inline constexpr double kLongestAdvanceMs = 3'600'000;
// How many of the latest pictures keep their pixels for `pixel`; older ones keep their size.
inline constexpr size_t kPicturesKept = 8;

// The driver's line protocol: one command in, its answer lines out.
class Protocol {
 public:
  explicit Protocol(Harness& h) : h_(h) { h_.photos.kept = kPicturesKept; }
  // Runs one line; returns the answer lines (none for most commands).
  std::vector<std::string> run(const std::string& line);
  // Runs every line of a script, writing answers to out as they come.
  void run_all(std::istream& in, std::ostream& out);

 private:
  std::vector<std::string> get(const std::vector<std::string>& args);
  Harness& h_;
  size_t trace_seen_ = 0, sounds_seen_ = 0, service_seen_ = 0, urls_seen_ = 0, pictures_seen_ = 0;
};

}  // namespace drive
