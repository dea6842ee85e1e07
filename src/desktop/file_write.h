#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace desktop {

// Writes all of data to fd, going on after interrupted and partial writes; false on error.
bool write_all(int fd, const void* data, size_t size);

// Why a file was not replaced: the errno, and whether it failed while writing the new content
// or while putting it in the old file's place. error is 0 when the file was replaced.
struct ReplaceFault {
  int error = 0;
  bool replacing = false;
};

// Replaces a file whole: the content goes to a temporary file of this call's own, made new
// beside it with the given mode, is synced and then renamed over the file. Whoever reads the
// file sees the old content or the new, never a part, and writers at the same time each put
// a whole file there; the one renamed last stays. A failure leaves no temporary file.
ReplaceFault replace_file(const std::string& file, const void* data, size_t size, mode_t mode);

}  // namespace desktop
