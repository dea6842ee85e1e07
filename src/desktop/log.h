#pragma once
#include <cstdio>

#include "runtime/services.h"

namespace desktop {

// Trace lines go to standard error, one a line, as they happen.
class StderrLog : public rt::LogService {
 public:
  void trace(std::string_view line) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stderr);
  }
};

}  // namespace desktop
