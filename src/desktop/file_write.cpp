#include "desktop/file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace desktop {

bool write_all(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

ReplaceFault replace_file(const std::string& file, const void* data, size_t size, mode_t mode) {
  // The process id and a counter make a name no other writer uses now; O_EXCL makes sure, and a
  // name left by a process that died moves the counter on.
  static std::atomic<unsigned> counter{0};
  std::string tmp;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    tmp = file + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return {errno, false};
  }
  if (fd < 0) return {EEXIST, false};
  int error = 0;
  errno = 0;
  if (!write_all(fd, data, size) || ::fsync(fd) != 0) error = errno ? errno : EIO;
  if (::close(fd) != 0 && !error) error = errno;
  if (error) {
    ::unlink(tmp.c_str());
    return {error, false};
  }
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    error = errno;
    ::unlink(tmp.c_str());
    return {error, true};
  }
  return {};
}

}  // namespace desktop
