#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/file_store.h"
#include "drive/harness.h"

// What the shell's tests share: booting the app headless, a store folder of their own, and
// reading the recorded sound events.
namespace shell_test {

inline std::unique_ptr<drive::Harness> boot(drive::Options o = {}) {
  auto r = drive::Harness::create(o);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? std::move(*r.value) : nullptr;
}

// A fresh folder for the consent store, removed at the end of the test.
struct TempDir {
  std::string path;
  TempDir() {
    char name[] = "/tmp/heroloom-shell-XXXXXX";
    path = mkdtemp(name) ? name : "";
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Stores a consent value as an earlier run would have left it.
inline void store_consent(const std::string& dir, const std::string& value) {
  ASSERT_TRUE(desktop::FileStore(dir).write("HeroloomGDPR", "consentPicked", value));
}

// The sound events recorded since `from`.
inline std::vector<std::string> sounds_since(const drive::Harness& h, size_t from) {
  return {h.sound.events.begin() + static_cast<long>(std::min(from, h.sound.events.size())), h.sound.events.end()};
}

inline size_t count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

inline constexpr const char* kTitleItems[] = {"titleBG",   "titletext", "Playgame1", "Playgame2",  "Playgame3",
                                              "Playgame4", "Playgame5", "Playgame6", "Linkbutton2"};

}  // namespace shell_test
