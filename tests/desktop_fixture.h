#pragma once
#include <filesystem>
#include <system_error>

#include <stdlib.h>

namespace desktop_test {

// A fresh folder for a desktop service's files, removed at the end of the test (with whatever
// permissions the test took away given back first).
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char tmpl[] = "/tmp/heroloom-desktop-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace desktop_test
