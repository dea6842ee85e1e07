// Every file the app reads, with something in its place that is not a file of sane size: each
// kind answers at once with what a damaged file of that kind gets.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "artwork/artwork.h"
#include "desktop/channel_sound.h"
#include "desktop/file_store.h"
#include "desktop/folders.h"
#include "desktop/settings.h"
#include "runtime/file_read.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/heroloom-files-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Puts something that is not a readable file of sane size where a file should be.
struct Stand {
  const char* name;
  std::function<void(const fs::path&, size_t limit)> make;
  const char* why;  // the reason given, "" for the kinds given their own reason below
};

const Stand kStands[] = {
    {"a named pipe", [](const fs::path& p, size_t) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
    {"a link to /dev/zero", [](const fs::path& p, size_t) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
    {"a folder", [](const fs::path& p, size_t) { fs::create_directories(p); }, "a folder, not a file"},
    {"a file over the bound",
     [](const fs::path& p, size_t limit) {
       int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
       ASSERT_GE(fd, 0);
       ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(limit) + 1), 0);  // sparse: no disk taken
       ::close(fd);
     },
     ""},
};

}  // namespace

TEST(FilesThatAreNotFiles, EachKindIsRefusedAtOnceAsADamagedFileOfItsKind) {
  for (const Stand& s : kStands) {
    SCOPED_TRACE(s.name);
    auto why = [&](size_t limit) { return *s.why ? std::string(s.why) : "larger than " + rt::size_in_words(limit); };
    {
      TempDir t;
      const fs::path file = t.path / "artwork.json";
      s.make(file, art::kArtworkFileLimit);
      EXPECT_EQ(art::load_file(file).error, file.string() + ": " + why(art::kArtworkFileLimit));
    }
    {
      TempDir t;
      const fs::path file = t.path / "settings.json";
      s.make(file, desktop::kSettingsFileLimit);
      EXPECT_EQ(desktop::load_settings(file).error, file.string() + ": " + why(desktop::kSettingsFileLimit));
    }
    {
      TempDir t;
      desktop::FileStore store(t.path.string());
      const std::string file = store.file_of("HeroloomGDPR");
      s.make(file, desktop::kStoreFileLimit);
      rt::StoreRead read = store.read("HeroloomGDPR", "consentPicked");
      EXPECT_FALSE(read.value.has_value());
      EXPECT_EQ(read.error, file + ": " + why(desktop::kStoreFileLimit));
    }
    {
      TempDir t;
      fs::create_directories(t.path / ".config");
      s.make(t.path / ".config/user-dirs.dirs", desktop::kUserDirsFileLimit);
      auto env = [&](const char* name) { return std::string(name) == "HOME" ? t.path.string() : std::string(); };
      EXPECT_EQ(desktop::user_folder(env, "XDG_PICTURES_DIR", "Pictures"), t.path.string() + "/Pictures");
    }
    {
      TempDir t;
      const fs::path file = t.path / "click.wav";
      s.make(file, desktop::kSoundFileLimit);
      std::string bytes;
      EXPECT_EQ(desktop::read_sound_file(file, bytes).why, why(desktop::kSoundFileLimit));
      EXPECT_TRUE(bytes.empty());
    }
  }
}
