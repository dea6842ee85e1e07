#pragma once
#include <sys/types.h>

#include <ctime>

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

// Writes all of data to fd, going on after interrupted and partial writes; false on error.
bool write_all(int fd, const void* data, size_t size);

// Makes a file of that name with the content, written whole and synced, never replacing one:
// 0 once done, EEXIST when the name is taken, or another errno; then no file of that name is left.
// Given `modified`, the file carries that modification time instead of the moment it was written.
int write_new(const std::string& file, const void* data, size_t size, mode_t mode, const timespec* modified = nullptr);

// A file of new content, written whole and synced under a temporary name of this process's
// own in the folder it is meant for, ".heroloom.PID-N.tmp": short whatever the final name's
// length, and naming the process that wrote it. error is 0 when it was written; otherwise no
// file is left.
struct Temporary {
  std::string path;
  int error = 0;
};
Temporary write_temporary(const std::string& folder, const void* data, size_t size, mode_t mode,
                          const timespec* modified = nullptr);

// The folder that holds a file, "." for a bare name.
std::string folder_of(const std::string& file);

// Gives a file a name that is not taken, never replacing one: 0 once done, EEXIST (the file
// keeps its old name) when the name is taken, ENOTSUP on a file system that can neither rename
// without replacing nor make a second name (many network and user-space mounts), or another errno.
int rename_new(const std::string& from, const std::string& to);

// Why a file was not replaced: the errno, and whether it failed while writing the new content
// or while putting it in the old file's place. error is 0 when the file was replaced.
struct ReplaceFault {
  int error = 0;
  bool replacing = false;
};

// Replaces a file whole: the content goes to a temporary file of this call's own beside it,
// made new with the given mode, is synced and then renamed over the file. Whoever reads the
// file sees the old content or the new, never a part, and writers at the same time each put
// a whole file there; the one renamed last stays. A failure leaves no temporary file. `modified`
// as for write_new.
ReplaceFault replace_file(const std::string& file, const void* data, size_t size, mode_t mode,
                          const timespec* modified = nullptr);

// The process that wrote a temporary file of that name, 0 for any other name. Given the end of
// final names (".json"), the older form that added ".PID-N.tmp" to such a name counts too.
pid_t temporary_writer(std::string_view name, std::string_view older_end = {});

// Removes a folder's temporary files that no writer will put in place any more: those of a
// process that has ended once no write can still be on them (a minute: a writer in another
// process namespace looks ended), and any older than an hour (their process id has gone to
// another process since). One of a running writer stays.
void remove_stale_temporaries(const std::string& folder, std::string_view older_end = {});

}  // namespace desktop
