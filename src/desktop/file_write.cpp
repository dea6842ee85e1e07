#include "desktop/file_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace desktop {

namespace {

constexpr std::string_view kTemporaryPrefix = ".heroloom.", kTemporarySuffix = ".tmp";

// A writer puts its file in place within moments of its last write to it. One untouched for a
// minute is on no write any more, even where its process only looks ended (a writer in another
// process namespace); one left for an hour belongs to no running writer, whatever process has
// its number now.
constexpr std::time_t kEndedTemporarySeconds = 60, kStaleTemporarySeconds = 3600;

bool all_digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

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

int write_new(const std::string& file, const void* data, size_t size, mode_t mode, const timespec* modified) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return errno;
  errno = 0;
  int error = 0;
  const timespec times[2] = {{0, UTIME_OMIT}, modified ? *modified : timespec{0, UTIME_OMIT}};
  if (!write_all(fd, data, size) || (modified && ::futimens(fd, times) != 0) || ::fsync(fd) != 0) error = errno ? errno : EIO;
  if (::close(fd) != 0 && !error) error = errno;
  if (error) ::unlink(file.c_str());
  return error;
}

Temporary write_temporary(const std::string& folder, const void* data, size_t size, mode_t mode, const timespec* modified) {
  // The process id and a counter make a name no other writer uses now; O_EXCL makes sure, and a
  // name left by a process that died moves the counter on.
  static std::atomic<unsigned> counter{0};
  Temporary out;
  for (int tries = 0; tries < 100; ++tries) {
    out.path = folder + "/" + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
               std::string(kTemporarySuffix);
    out.error = write_new(out.path, data, size, mode, modified);
    if (out.error != EEXIST) break;
  }
  if (out.error) out.path.clear();
  return out;
}

std::string folder_of(const std::string& file) {
  std::string folder = std::filesystem::path(file).parent_path().string();
  return folder.empty() ? "." : folder;
}

int rename_new(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
  // A file system without that rename (NFS) still makes a second name only where none is.
  if (::link(from.c_str(), to.c_str()) != 0)
    return errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP ? ENOTSUP : errno;
  ::unlink(from.c_str());
  return 0;
}

ReplaceFault replace_file(const std::string& file, const void* data, size_t size, mode_t mode, const timespec* modified) {
  Temporary tmp = write_temporary(folder_of(file), data, size, mode, modified);
  if (tmp.error) return {tmp.error, false};
  if (std::rename(tmp.path.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(tmp.path.c_str());
    return {error, true};
  }
  return {};
}

pid_t temporary_writer(std::string_view name, std::string_view older_end) {
  if (!name.ends_with(kTemporarySuffix)) return 0;
  name.remove_suffix(kTemporarySuffix.size());
  std::string_view pid_n;
  const size_t dot = name.rfind('.');
  if (name.starts_with(kTemporaryPrefix)) pid_n = name.substr(kTemporaryPrefix.size());
  else if (!older_end.empty() && dot != std::string_view::npos && name.substr(0, dot).ends_with(older_end))
    pid_n = name.substr(dot + 1);
  const size_t dash = pid_n.find('-');
  if (dash == std::string_view::npos || !all_digits(pid_n.substr(0, dash)) || !all_digits(pid_n.substr(dash + 1))) return 0;
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(pid_n.data(), pid_n.data() + dash, pid);
  return ec == std::errc{} && end == pid_n.data() + dash ? pid : 0;
}

void remove_stale_temporaries(const std::string& folder, std::string_view older_end) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  // A picture folder may hold thousands of files: only names are looked at until one fits.
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t writer = temporary_writer(entry->d_name, older_end);
    if (writer <= 0) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    // EPERM: a process of another user has that number, and may be the writer.
    const bool ended = ::kill(writer, 0) != 0 && errno == ESRCH;
    const std::time_t age = now - st.st_mtime;
    if ((ended && age > kEndedTemporarySeconds) || age > kStaleTemporarySeconds)
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

}  // namespace desktop
