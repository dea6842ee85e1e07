#include "desktop/photo_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "desktop/file_write.h"

namespace desktop {

bool PhotoFolder::takes_pictures() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  return std::filesystem::is_directory(folder_, ec) && ::access(folder_.c_str(), W_OK | X_OK) == 0;
}

bool PhotoFolder::add(const rt::Image& picture) {
  if (!takes_pictures()) return false;
  std::vector<uint8_t> png = encode_(picture);
  if (png.empty()) return false;
  std::time_t t = now_();
  std::tm tm{};
  localtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  // A name already taken (a save in the same second, or a file left by someone else) moves
  // the counter on; O_EXCL makes the check and the creation one step.
  for (int tries = 0; tries < 1000; ++tries) {
    std::string file = folder_ + "/Heroloom-" + stamp + "-" + std::to_string(++counter_) + ".png";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    bool ok = write_all(fd, png.data(), png.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
      ::unlink(file.c_str());  // a half-written picture is worse than none
      return false;
    }
    last_file_ = file;
    return true;
  }
  return false;
}

}  // namespace desktop
